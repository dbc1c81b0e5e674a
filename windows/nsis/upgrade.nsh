; SPDX-License-Identifier: GPL-3.0-or-later
; What the installer and the uninstaller find before they change anything,
; so that no mixture of installers leaves a machine half-installed:
; - the suite installed by the MSI: the installer refuses (exit code 6)
;   and says to upgrade it by the MSI or uninstall that first. A per-machine
;   MSI may be Group Policy's, which would put it back; removing it here
;   would leave two owners of one folder.
; - the suite of the other architecture installed by the NSIS installer
;   (its entry in the other view of the registry on 64-bit Windows): the
;   installer refuses (exit code 7) and says to uninstall that first, so a
;   machine has one entry, one Start-menu folder and one set of settings.
; - a program of the suite running, under any login: its .exe cannot be
;   opened for writing while Windows runs it. Asked to close it (retry or
;   cancel); silently, or on cancel, nothing is changed and the exit code
;   is 5. Nothing is closed by force: a pupil's window is the pupil's.
; PROGRAMS_NSH (written by cmake/WindowsPackage.cmake) lists the suite's
; programs with their Tajik names; MSI_UPGRADE_KEY is the MSI's upgrade
; code as Windows Installer keeps it under HKLM.
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh
!include "${PROGRAMS_NSH}"

!define EXIT_PROGRAMS_RUNNING 5
!define EXIT_INSTALLED_BY_MSI 6
!define EXIT_OTHER_ARCHITECTURE 7

; 32-bit Windows has one view, this installer's own.
Function RefuseOtherArchitecture
  ${If} ${RunningX64}
    SetRegView ${OTHER_BITS}
    ClearErrors
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "UninstallString"
    SetRegView default
    ${IfNot} ${Errors}
    ${AndIf} $0 != ""
      MessageBox MB_OK|MB_ICONSTOP "$(InstalledOtherArchitecture)" /SD IDOK
      SetErrorLevel ${EXIT_OTHER_ARCHITECTURE}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function RefuseOverMsi
  ClearErrors
  EnumRegValue $0 HKLM "${MSI_UPGRADE_KEY}" 0
  ${IfNot} ${Errors}
  ${AndIf} $0 != ""
    MessageBox MB_OK|MB_ICONSTOP "$(InstalledByMsi)" /SD IDOK
    SetErrorLevel ${EXIT_INSTALLED_BY_MSI}
    Quit
  ${EndIf}
FunctionEnd

; Appends the program's name to $R0 where its .exe in the installed
; folder is open to Windows' loader. (FileOpen "a" would make a missing
; file: only one that is there is tried.)
!macro PROGRAM_IF_RUNNING program name
  ${If} ${FileExists} "$INSTDIR\${BIN}\${program}.exe"
    ClearErrors
    FileOpen $R1 "$INSTDIR\${BIN}\${program}.exe" a
    ${If} ${Errors}
      StrCpy $R0 "$R0    ${name}$\r$\n"
    ${Else}
      FileClose $R1
    ${EndIf}
  ${EndIf}
!macroend

!macro CLOSE_PROGRAMS prefix
Function ${prefix}ClosePrograms
  Push $R0
  Push $R1
  retry:
    StrCpy $R0 ""
    !insertmacro FOR_EACH_PROGRAM PROGRAM_IF_RUNNING
    ${If} $R0 != ""
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramsRunning)" /SD IDCANCEL IDRETRY retry
      SetErrorLevel ${EXIT_PROGRAMS_RUNNING}
      Quit
    ${EndIf}
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro CLOSE_PROGRAMS ""
!insertmacro CLOSE_PROGRAMS "un."
