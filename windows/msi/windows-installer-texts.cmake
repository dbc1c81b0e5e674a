# SPDX-License-Identifier: GPL-3.0-or-later
# Windows Installer's own texts in Tajik, where a package may give them
# (included by msi.cmake). Windows Installer takes a message's template from
# the package's Error table before its own, and a standard action's text
# in the progress window and the log from the ActionText table; what the
# package does not give, and every button, comes from Windows in the
# language of the package where Windows has it, else in the user's.
# No text may hold a quote or a semicolon (msibuild's queries).

# Error table: NUMBER|TEMPLATE. 16 and 20-23 are the progress window's
# lines; the others the errors an install of these files can meet.
set(WINDOWS_INSTALLER_ERRORS
  "16|Вақти боқимонда: {[1] дақиқа }{[2] сония}"
  "20|Лутфан, интизор шавед: Windows [ProductName]-ро танзим мекунад"
  "21|Маълумоти лозимӣ ҷамъ оварда мешавад…"
  "22|Версияҳои куҳнаи ин барномаҳо лағв карда мешаванд…"
  "23|Лағви версияҳои куҳнаи ин барномаҳо омода карда мешавад…"
  "1303|Насбкунанда барои дастрасӣ ба ин ҷузвдон иҷозат надорад: [2]. Насб идома ёфта наметавонад. Ҳамчун маъмур ворид шавед ё бо маъмури низоми худ дар тамос шавед."
  "1304|Хато ҳангоми навиштан ба файл: [2]. Санҷед, ки ба ин ҷузвдон дастрасӣ доред."
  "1306|Барномаи дигар файли «[2]»-ро кушода нигоҳ медорад. Ҳамаи барномаҳои дигарро пӯшед ва аз нав кӯшиш кунед."
  "1730|Барои лағви насби ин барномаҳо шумо бояд маъмур бошед. Ҳамчун маъмур ворид шавед ё бо маъмури низоми худ дар тамос шавед."
  "1925|Барои насби ин барномаҳо барои ҳамаи корбарони ин компютер иҷозатҳои зарурӣ надоред. Ҳамчун маъмур ворид шавед ва насбро аз нав оғоз кунед.")

# ActionText table: ACTION|DESCRIPTION|TEMPLATE (the template may be empty),
# for the standard actions this package runs that take a while.
set(WINDOWS_INSTALLER_ACTIONS
  "InstallValidate|Санҷиши насб|"
  "RemoveExistingProducts|Лағви насби версияи пешина|Барнома: [1]"
  "RemoveRegistryValues|Нест кардани танзимот аз реестри Windows|Калид: [1], ном: [2]"
  "RemoveShortcuts|Нест кардани миёнбурҳо|Миёнбур: [1]"
  "RemoveFiles|Нест кардани файлҳо|Файл: [1], ҷузвдон: [9]"
  "InstallFiles|Нусха бардоштани файлҳои нав|Файл: [1], ҷузвдон: [9], андоза: [6]"
  "CreateShortcuts|Сохтани миёнбурҳо|Миёнбур: [1]"
  "WriteRegistryValues|Навиштани танзимот ба реестри Windows|Калид: [1], ном: [2], қимат: [3]"
  "RegisterProduct|Ба қайд гирифтани барномаҳо|[1]"
  "PublishProduct|Ба қайд гирифтани маълумоти барномаҳо|")
