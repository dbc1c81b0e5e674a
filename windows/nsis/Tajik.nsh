;Language: Tajik (1064), Cyrillic
;The Modern UI's texts for the school suite's installer; terms as Debian's Tajik translations use them.

!insertmacro LANGFILE "Tajik" "Tajik" "Тоҷикӣ" "Tojiki"

!ifdef MUI_WELCOMEPAGE
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TITLE "Хуш омадед ба насби $(^NameDA)"
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TEXT "Ин барнома $(^NameDA)-ро дар компютери шумо насб мекунад.$\r$\n$\r$\nПеш аз оғози насб барномаҳои дигарро пӯшед.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_UNWELCOMEPAGE
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TITLE "Хуш омадед ба лағви насби $(^NameDA)"
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TEXT "Ин барнома $(^NameDA)-ро аз компютери шумо лағв мекунад.$\r$\n$\r$\nПеш аз оғози лағви насб боварӣ ҳосил кунед, ки $(^NameDA) кор намекунад.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "Иҷозатнома"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "Пеш аз насби $(^NameDA) шартҳои иҷозатномаро хонед."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "Агар ба шартҳо розӣ бошед, барои идома «Розӣ ҳастам»-ро пахш кунед. Барои насби $(^NameDA) бояд ба иҷозатнома розӣ шавед."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Агар ба шартҳо розӣ бошед, қуттии поёнро қайд кунед. Барои насби $(^NameDA) бояд ба иҷозатнома розӣ шавед. $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Агар ба шартҳо розӣ бошед, интихоби якуми поёнро интихоб кунед. Барои насби $(^NameDA) бояд ба иҷозатнома розӣ шавед. $_CLICK"
!endif

!ifdef MUI_UNLICENSEPAGE
  ${LangFileString} MUI_UNTEXT_LICENSE_TITLE "Иҷозатнома"
  ${LangFileString} MUI_UNTEXT_LICENSE_SUBTITLE "Пеш аз лағви насби $(^NameDA) шартҳои иҷозатномаро хонед."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM "Агар ба шартҳо розӣ бошед, барои идома «Розӣ ҳастам»-ро пахш кунед. Барои лағви насби $(^NameDA) бояд ба иҷозатнома розӣ шавед."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_CHECKBOX "Агар ба шартҳо розӣ бошед, қуттии поёнро қайд кунед. Барои лағви насби $(^NameDA) бояд ба иҷозатнома розӣ шавед. $_CLICK"
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Агар ба шартҳо розӣ бошед, интихоби якуми поёнро интихоб кунед. Барои лағви насби $(^NameDA) бояд ба иҷозатнома розӣ шавед. $_CLICK"
!endif

!ifdef MUI_LICENSEPAGE | MUI_UNLICENSEPAGE
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "Барои дидани давоми матн тугмаи Page Down-ро пахш кунед."
!endif

!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "Интихоби қисмҳо"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "Қисмҳои $(^NameDA)-ро, ки насб кардан мехоҳед, интихоб кунед."
!endif

!ifdef MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_UNTEXT_COMPONENTS_TITLE "Интихоби қисмҳо"
  ${LangFileString} MUI_UNTEXT_COMPONENTS_SUBTITLE "Қисмҳои $(^NameDA)-ро, ки лағв кардан мехоҳед, интихоб кунед."
!endif

!ifdef MUI_COMPONENTSPAGE | MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "Шарҳ"
  !ifndef NSIS_CONFIG_COMPONENTPAGE_ALTERNATIVE
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Барои дидани шарҳи қисм нишондиҳандаи мушро болои он баред."
  !else
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Барои дидани шарҳи қисм онро интихоб кунед."
  !endif
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "Интихоби ҷузвдони насб"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "Ҷузвдонеро, ки $(^NameDA) ба он насб мешавад, интихоб кунед."
!endif

!ifdef MUI_UNDIRECTORYPAGE
  ${LangFileString} MUI_UNTEXT_DIRECTORY_TITLE "Интихоби ҷузвдон"
  ${LangFileString} MUI_UNTEXT_DIRECTORY_SUBTITLE "Ҷузвдонеро, ки $(^NameDA) аз он лағв мешавад, интихоб кунед."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "Насб"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "Лутфан, то насби $(^NameDA) интизор шавед."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "Насб ба анҷом расид"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "Насб бомуваффақият анҷом ёфт."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "Насб қатъ карда шуд"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "Насб анҷом наёфт."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "Лағви насб"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "Лутфан, то лағви насби $(^NameDA) интизор шавед."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "Лағви насб ба анҷом расид"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "Лағви насб бомуваффақият анҷом ёфт."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "Лағви насб қатъ карда шуд"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "Лағви насб анҷом наёфт."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "Насби $(^NameDA) ба анҷом расид"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) дар компютери шумо насб шуд.$\r$\n$\r$\nБарномаҳо дар менюи «Оғоз», дар ҷузвдони «$(^NameDA)» ҳастанд.$\r$\n$\r$\nБарои пӯшидани ин барнома «Тайёр»-ро пахш кунед."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "Барои анҷоми насби $(^NameDA) компютер бояд аз нав оғоз карда шавад. Ҳозир аз нав оғоз кунем?"
!endif

!ifdef MUI_UNFINISHPAGE
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TITLE "Лағви насби $(^NameDA) ба анҷом расид"
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TEXT "$(^NameDA) аз компютери шумо лағв карда шуд.$\r$\n$\r$\nБарои пӯшидани ин барнома «Тайёр»-ро пахш кунед."
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_REBOOT "Барои анҷоми лағви насби $(^NameDA) компютер бояд аз нав оғоз карда шавад. Ҳозир аз нав оғоз кунем?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "Ҳозир аз нав оғоз кардан"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "Ман баъдтар худам аз нав оғоз мекунам"
  ${LangFileString} MUI_TEXT_FINISH_RUN "&Оғоз кардани $(^NameDA)"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&Нишон додани маълумот"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&Тайёр"
!endif

!ifdef MUI_STARTMENUPAGE
  ${LangFileString} MUI_TEXT_STARTMENU_TITLE "Интихоби ҷузвдон дар менюи «Оғоз»"
  ${LangFileString} MUI_TEXT_STARTMENU_SUBTITLE "Ҷузвдони менюи «Оғоз»-ро барои миёнбурҳои $(^NameDA) интихоб кунед."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_TOP "Ҷузвдони менюи «Оғоз»-ро, ки миёнбурҳои барнома дар он сохта мешаванд, интихоб кунед. Барои сохтани ҷузвдони нав номи онро нависед."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_CHECKBOX "Миёнбурҳо сохта нашаванд"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "Лағви насби $(^NameDA)"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "$(^NameDA) аз компютери шумо тоза карда мешавад."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "Шумо дар ҳақиқат насби $(^Name)-ро қатъ кардан мехоҳед?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "Шумо дар ҳақиқат лағви насби $(^Name)-ро қатъ кардан мехоҳед?"
!endif

!ifdef MULTIUSER_INSTALLMODEPAGE
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_TITLE "Интихоби корбарон"
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Интихоб кунед, ки $(^NameDA) барои кадом корбарон насб шавад."
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Интихоб кунед, ки $(^NameDA) танҳо барои шумо ё барои ҳамаи корбарони ин компютер насб шавад. $(^ClickNext)"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Насб барои ҳамаи корбарони ин компютер"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Насб танҳо барои ман"
!endif
