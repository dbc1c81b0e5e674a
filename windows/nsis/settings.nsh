; SPDX-License-Identifier: GPL-3.0-or-later
; The school's settings for every user of the machine, where the programs
; read them (HKLM, in the registry's view of the installer's architecture,
; which is the programs': a 32-bit one's on 64-bit Windows is WOW6432Node):
; the mark scale, a shared results folder and asking for the pupil's name.
; Chosen on a page of their own, or on a silent install by /MARKSCALE=10,
; /RESULTSDIR=<folder> and /ASKPUPILNAME=1, else kept as the machine has
; them; the uninstaller takes them away.
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define SETTINGS_KEY "Software\tj.maktab\exercises"

Var MarkScale
Var ResultsFolder
Var AskPupilName
Var MarkScaleFive
Var MarkScaleTen
Var ResultsFolderBox
Var AskPupilNameBox

; The switches; where no switch names a setting, the machine's present
; one, so an upgrade keeps them, silent or not, as the MSI does. A switch
; given empty (/RESULTSDIR=, /ASKPUPILNAME=0) takes one away.
Function SettingsFromCommandLine
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/MARKSCALE=" $MarkScale
  ${If} ${Errors}
    ReadRegStr $MarkScale HKLM "${SETTINGS_KEY}" "MarkScale"
  ${EndIf}
  ${If} $MarkScale != "10"
    StrCpy $MarkScale 5
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/RESULTSDIR=" $ResultsFolder
  ${If} ${Errors}
    ReadRegStr $ResultsFolder HKLM "${SETTINGS_KEY}" "ResultsFolder"
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/ASKPUPILNAME=" $AskPupilName
  ${If} ${Errors}
    ReadRegStr $AskPupilName HKLM "${SETTINGS_KEY}" "AskPupilName"
  ${EndIf}
  ${If} $AskPupilName != "1"
    StrCpy $AskPupilName ""
  ${EndIf}
FunctionEnd

Function SettingsPage
  !insertmacro MUI_HEADER_TEXT "$(SettingsTitle)" "$(SettingsSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 10u "$(MarkScaleLabel)"
  Pop $0
  ${NSD_CreateRadioButton} 8u 12u -8u 12u "$(MarkScaleFive)"
  Pop $MarkScaleFive
  ${NSD_AddStyle} $MarkScaleFive ${WS_GROUP}
  ${NSD_CreateRadioButton} 8u 25u -8u 12u "$(MarkScaleTen)"
  Pop $MarkScaleTen
  ${If} $MarkScale == "10"
    ${NSD_Check} $MarkScaleTen
  ${Else}
    ${NSD_Check} $MarkScaleFive
  ${EndIf}

  ${NSD_CreateLabel} 0 46u 100% 10u "$(ResultsFolderLabel)"
  Pop $0
  ${NSD_CreateText} 0 58u -64u 13u "$ResultsFolder"
  Pop $ResultsFolderBox
  ${NSD_AddStyle} $ResultsFolderBox ${WS_GROUP}
  ${NSD_CreateBrowseButton} -60u 57u 60u 15u "$(^BrowseBtn)"
  Pop $0
  ${NSD_OnClick} $0 BrowseResultsFolder
  ${NSD_CreateLabel} 0 76u 100% 20u "$(ResultsFolderHint)"
  Pop $0

  ${NSD_CreateCheckbox} 0 102u 100% 12u "$(AskPupilNameLabel)"
  Pop $AskPupilNameBox
  ${NSD_AddStyle} $AskPupilNameBox ${WS_GROUP}
  ${If} $AskPupilName == "1"
    ${NSD_Check} $AskPupilNameBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function BrowseResultsFolder
  ${NSD_GetText} $ResultsFolderBox $0
  nsDialogs::SelectFolderDialog "$(ResultsFolderBrowse)" "$0"
  Pop $0
  ${If} $0 != "error"
    ${NSD_SetText} $ResultsFolderBox $0
  ${EndIf}
FunctionEnd

Function SettingsLeave
  ${NSD_GetState} $MarkScaleTen $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $MarkScale 10
  ${Else}
    StrCpy $MarkScale 5
  ${EndIf}
  ${NSD_GetText} $ResultsFolderBox $ResultsFolder
  ${NSD_GetState} $AskPupilNameBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AskPupilName 1
  ${Else}
    StrCpy $AskPupilName ""
  ${EndIf}
FunctionEnd

; What was chosen is what the machine has: a folder or a question left out
; takes away the one it had.
Function WriteSettings
  WriteRegStr HKLM "${SETTINGS_KEY}" "MarkScale" $MarkScale
  ${If} $ResultsFolder != ""
    WriteRegStr HKLM "${SETTINGS_KEY}" "ResultsFolder" $ResultsFolder
  ${Else}
    DeleteRegValue HKLM "${SETTINGS_KEY}" "ResultsFolder"
  ${EndIf}
  ${If} $AskPupilName == "1"
    WriteRegStr HKLM "${SETTINGS_KEY}" "AskPupilName" "1"
  ${Else}
    DeleteRegValue HKLM "${SETTINGS_KEY}" "AskPupilName"
  ${EndIf}
FunctionEnd

!macro REMOVE_SETTINGS
  DeleteRegValue HKLM "${SETTINGS_KEY}" "MarkScale"
  DeleteRegValue HKLM "${SETTINGS_KEY}" "ResultsFolder"
  DeleteRegValue HKLM "${SETTINGS_KEY}" "AskPupilName"
  DeleteRegKey /ifempty HKLM "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKLM "Software\tj.maktab"
!macroend
