; SPDX-License-Identifier: GPL-3.0-or-later
; The mark scale the programs show, 5 or 10, for every user of the machine:
; chosen on a page of its own, or on a silent install by /MARKSCALE=10, and
; written where the programs read the machine's settings (HKLM, the 64-bit
; view: the installer is 64-bit). The uninstaller takes it away again.
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MARK_SCALE_KEY "Software\tj.maktab\exercises"

Var MarkScale
Var MarkScaleFive
Var MarkScaleTen

; /MARKSCALE=10 gives 10; anything else, or none, the design's 5.
Function MarkScaleFromCommandLine
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/MARKSCALE=" $1
  ${If} $1 == "10"
    StrCpy $MarkScale 10
  ${Else}
    StrCpy $MarkScale 5
  ${EndIf}
FunctionEnd

Function MarkScalePage
  ${If} $MarkScale == ""
    Call MarkScaleFromCommandLine
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Миқёси баҳо" "Миқёси баҳоро интихоб кунед"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateRadioButton} 0 0 100% 12u "Аз 2 то 5 (пешфарз)"
  Pop $MarkScaleFive
  ${NSD_CreateRadioButton} 0 18u 100% 12u "Аз 1 то 10"
  Pop $MarkScaleTen
  ${If} $MarkScale == "10"
    ${NSD_Check} $MarkScaleTen
  ${Else}
    ${NSD_Check} $MarkScaleFive
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function MarkScaleLeave
  ${NSD_GetState} $MarkScaleTen $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $MarkScale 10
  ${Else}
    StrCpy $MarkScale 5
  ${EndIf}
FunctionEnd

; A silent install shows no page: the command line alone chooses.
Function WriteMarkScale
  ${If} $MarkScale == ""
    Call MarkScaleFromCommandLine
  ${EndIf}
  WriteRegStr HKLM "${MARK_SCALE_KEY}" "MarkScale" $MarkScale
FunctionEnd

!macro REMOVE_MARK_SCALE
  DeleteRegValue HKLM "${MARK_SCALE_KEY}" "MarkScale"
  DeleteRegKey /ifempty HKLM "${MARK_SCALE_KEY}"
  DeleteRegKey /ifempty HKLM "Software\tj.maktab"
!macroend
