; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's own texts, Tajik and Russian side by side.

LangString SettingsTitle ${LANG_TAJIK} "Танзимоти мактаб"
LangString SettingsTitle ${LANG_RUSSIAN} "Настройки школы"
LangString SettingsSubtitle ${LANG_TAJIK} "Барои ҳамаи корбарони ин компютер."
LangString SettingsSubtitle ${LANG_RUSSIAN} "Для всех пользователей этого компьютера."
LangString MarkScaleLabel ${LANG_TAJIK} "Миқёси баҳо:"
LangString MarkScaleLabel ${LANG_RUSSIAN} "Шкала оценок:"
LangString MarkScaleFive ${LANG_TAJIK} "Аз 2 то 5 (пешфарз)"
LangString MarkScaleFive ${LANG_RUSSIAN} "От 2 до 5 (по умолчанию)"
LangString MarkScaleTen ${LANG_TAJIK} "Аз 1 то 10"
LangString MarkScaleTen ${LANG_RUSSIAN} "От 1 до 10"
LangString ResultsFolderLabel ${LANG_TAJIK} "Ҷузвдони умумии натиҷаҳо (ихтиёрӣ):"
LangString ResultsFolderLabel ${LANG_RUSSIAN} "Общая папка результатов (необязательно):"
LangString ResultsFolderHint ${LANG_TAJIK} "Масалан, \\муаллим\натиҷа. Агар холӣ монад, натиҷаҳо дар ҷузвдони худи ҳар корбар мемонанд."
LangString ResultsFolderHint ${LANG_RUSSIAN} "Например, \\учитель\результаты. Если оставить пустой, результаты остаются в папке каждого пользователя."
LangString ResultsFolderBrowse ${LANG_TAJIK} "Ҷузвдони натиҷаҳоро интихоб кунед"
LangString ResultsFolderBrowse ${LANG_RUSSIAN} "Выберите папку результатов"
LangString AskPupilNameLabel ${LANG_TAJIK} "Пеш аз кор ному насаби хонандаро пурсидан"
LangString AskPupilNameLabel ${LANG_RUSSIAN} "Спрашивать имя и фамилию ученика перед работой"

; Mixtures of installers and programs still running (upgrade.nsh). $R0
; holds the programs' names, a line each.
LangString ProgramsRunning ${LANG_TAJIK} "Ин барномаҳо ҳоло кушодаанд:$\r$\n$\r$\n$R0$\r$\nОнҳоро пӯшед ва аз нав кӯшиш кунед."
LangString ProgramsRunning ${LANG_RUSSIAN} "Эти программы сейчас открыты:$\r$\n$\r$\n$R0$\r$\nЗакройте их и повторите попытку."
LangString InstalledByMsi ${LANG_TAJIK} "$(^Name) аллакай аз бастаи MSI насб шудааст. Версияи навро низ аз бастаи MSI насб кунед ё аввал насби MSI-ро лағв кунед."
LangString InstalledByMsi ${LANG_RUSSIAN} "$(^Name) уже установлены из пакета MSI. Установите новую версию тоже из пакета MSI или сначала удалите установленную из MSI."
LangString InstalledOtherArchitecture ${LANG_TAJIK} "Версияи ${OTHER_BITS}-бити $(^Name) аллакай насб шудааст. Аввал онро аз рӯйхати барномаҳои насбшуда лағв кунед, баъд ин версияро насб кунед."
LangString InstalledOtherArchitecture ${LANG_RUSSIAN} "$(^Name) уже установлены в ${OTHER_BITS}-разрядной версии. Сначала удалите её из списка установленных программ, затем установите эту версию."
