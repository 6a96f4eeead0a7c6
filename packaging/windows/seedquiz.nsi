; The Windows installer, made by scripts/windows-package.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1.0 -DSOURCE=<installed folder> -DOUTFILE=<setup.exe>
;            -DLICENSE=<LICENSE> -DICON=<seedquiz.ico> -DFILES=<files.nsh> -DSIZE_KB=<size>
;            [-DSIGN=<command signing the uninstaller>] seedquiz.nsi
; Installs for everyone (Program Files, as an administrator) or for the one user
; (%LOCALAPPDATA%\Programs\seedquiz, no administrator's rights needed). Silently, as an
; administrator does on every PC of a classroom: /S with /AllUsers or /CurrentUser, and
; /SET=<folder> to copy a prepared set (a folder holding obr) into %PROGRAMDATA%\seedquiz for
; every account. Exit codes: 0 installed, 2 refused (a newer version, a folder without obr),
; 3 a seedquiz program still running. The teachers' own picture sets and the classroom set live
; outside the installed folder and are never removed.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\seedquiz"
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR seedquiz
!define MULTIUSER_USE_PROGRAMFILES64
; an upgrade goes into the folder the older version was installed in
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_LEAVE CheckInstalled
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "x64.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "WordFunc.nsh"

Name "Seedquiz ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "seedquiz ${VERSION}"
!ifdef SIGN
    !uninstfinalize '"${SIGN}" "%1"' = 0
!endif

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

Var ClassSet       ; the prepared set to copy for every account, empty for none
Var ClassSetHome   ; %PROGRAMDATA%\seedquiz, where the quiz looks for it

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenPerUser
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWithoutClassSet
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckClassSet
!define MUI_DIRECTORYPAGE_VARIABLE $ClassSet
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(ClassSetPage)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(ClassSetFolder)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the default; the installer follows the language of Windows when it is one of
; these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"

LangString Needs64 ${LANG_ENGLISH} "seedquiz needs 64-bit Windows."
LangString Needs64 ${LANG_CZECH} "Seedquiz potřebuje 64bitová Windows."
LangString Newer ${LANG_ENGLISH} "seedquiz $0 is installed, newer than this ${VERSION}. To go back to ${VERSION}, uninstall $0 first."
LangString Newer ${LANG_CZECH} "Je nainstalovaný seedquiz $0, novější než tento ${VERSION}. Chcete-li se vrátit k ${VERSION}, nejdřív $0 odinstalujte."
LangString Running ${LANG_ENGLISH} "seedquiz is running ($0). Close all its windows, then choose Retry."
LangString Running ${LANG_CZECH} "Seedquiz je spuštěný ($0). Zavřete všechna jeho okna a zvolte Opakovat."
LangString ClassSetName ${LANG_ENGLISH} "A classroom set of pictures for every account"
LangString ClassSetName ${LANG_CZECH} "Sada obrázků pro celou třídu (pro všechny účty)"
LangString ClassSetPage ${LANG_ENGLISH} "Choose the prepared picture set: the folder that holds its obr folder. It is copied to $ClassSetHome, where the quiz finds it for every account of this PC; uninstalling keeps it."
LangString ClassSetPage ${LANG_CZECH} "Vyberte připravenou sadu obrázků: složku, ve které je její složka obr. Zkopíruje se do $ClassSetHome, kde ji kvíz najde pro všechny účty tohoto počítače; odinstalace ji ponechá."
LangString ClassSetFolder ${LANG_ENGLISH} "Folder of the set"
LangString ClassSetFolder ${LANG_CZECH} "Složka sady"
LangString NoPictures ${LANG_ENGLISH} "$ClassSet holds no obr folder, so it is not a picture set. Nothing was installed."
LangString NoPictures ${LANG_CZECH} "Ve složce $ClassSet není složka obr, není to tedy sada obrázků. Nic nebylo nainstalováno."
LangString SetForEveryone ${LANG_ENGLISH} "A classroom set is for every account: install for everyone (/AllUsers) to add one. Nothing was installed."
LangString SetForEveryone ${LANG_CZECH} "Sada pro třídu je pro všechny účty: chcete-li ji přidat, instalujte pro všechny uživatele (/AllUsers). Nic nebylo nainstalováno."
LangString SetKept ${LANG_ENGLISH} "The classroom set before it is kept in $0."
LangString SetKept ${LANG_CZECH} "Předchozí sada pro třídu zůstala ve složce $0."

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "seedquiz"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "seedquiz installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GPL-3.0-or-later"

; Refused, with its reason in a message box (a silent install takes the box's default).
!macro Refuse TEXT CODE
    MessageBox MB_ICONSTOP "${TEXT}" /SD IDOK
    SetErrorLevel ${CODE}
    Quit
!macroend

Section "seedquiz" SectionProgram
    SectionIn RO
    Call CheckInstalled
    Call CheckRunning
    ; The older version's own uninstaller takes away what it installed, this version's files
    ; are then put in: nothing of the older one is left behind.
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        ExecWait '"$0\uninstall.exe" /S /$MultiUser.InstallMode _?=$0'
        Delete "$0\uninstall.exe"
    ${EndIf}

    SetOutPath "$INSTDIR"
    File /r "${SOURCE}/*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; Each entry starts in the installed folder; the launcher then picks the picture set.
    CreateShortCut "$SMPROGRAMS\Seedquiz.lnk" "$INSTDIR\seedquiz-launch.exe" "seedquiz" \
        "$INSTDIR\seedquiz.exe" 0
    CreateShortCut "$SMPROGRAMS\Seedquiz – jednoduchý vzhled.lnk" "$INSTDIR\seedquiz-launch.exe" \
        "seedquiz-plain" "$INSTDIR\seedquiz-plain.exe" 0
    CreateShortCut "$SMPROGRAMS\Obrázky pro seedquiz.lnk" "$INSTDIR\seedquiz-pictures.exe" "" \
        "$INSTDIR\seedquiz-pictures.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "seedquiz"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The seedquiz developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\seedquiz.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The classroom set: copied whole beside (never over) the one before, which is renamed.
Section /o "$(ClassSetName)" SectionClassSet
    StrCpy $1 $ClassSetHome
    StrCmp $ClassSet $1 done
    ${If} ${FileExists} "$1\obr\*.*"
        StrCpy $2 1
        ${DoWhile} ${FileExists} "$1\obr.$2\*.*"
            IntOp $2 $2 + 1
        ${Loop}
        Rename "$1\obr" "$1\obr.$2"
        StrCpy $0 "$1\obr.$2"
        DetailPrint "$(SetKept)"
    ${EndIf}
    CreateDirectory "$1"
    CopyFiles /SILENT "$ClassSet\obr" "$1"
    done:
SectionEnd

Function .onInit
    SetRegView 64
    ${IfNot} ${RunningX64}
        !insertmacro Refuse "$(Needs64)" 2
    ${EndIf}
    ; /D= has set $INSTDIR already; the install mode would put its own default over it
    StrCpy $R9 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $R9 != ""
        StrCpy $INSTDIR $R9
    ${EndIf}
    GetKnownFolderPath $ClassSetHome {62AB5D82-FDC1-4DC3-A9DD-070D1D495D97}   ; ProgramData
    StrCpy $ClassSetHome "$ClassSetHome\seedquiz"
    Call ReadSetOption
    ${If} $ClassSet != ""
        !insertmacro SelectSection ${SectionClassSet}
    ${EndIf}
    ; nothing is installed when the set is no set
    ${If} ${Silent}
        Call CheckClassSet
    ${EndIf}
FunctionEnd

; /SET=folder into $ClassSet; a folder with spaces is quoted, as "/SET=D:\a b" or /SET="D:\a b".
Function ReadSetOption
    ${GetParameters} $R0
    ${StrStr} $R1 $R0 "/SET="
    StrCpy $ClassSet ""
    StrCmp $R1 "" done
    StrLen $R2 $R0
    StrLen $R3 $R1
    IntOp $R2 $R2 - $R3
    IntOp $R2 $R2 - 1
    StrCpy $R4 " "                  ; what ends the folder
    ${If} $R2 >= 0
        StrCpy $R3 $R0 1 $R2
        StrCmp $R3 '"' 0 +2
        StrCpy $R4 '"'
    ${EndIf}
    StrCpy $R1 $R1 "" 5
    StrCpy $R3 $R1 1
    ${If} $R3 == '"'
        StrCpy $R4 '"'
        StrCpy $R1 $R1 "" 1
    ${EndIf}
    StrCpy $R2 0
    ${Do}
        StrCpy $R3 $R1 1 $R2
        ${IfThen} $R3 == "" ${|} ${ExitDo} ${|}
        ${IfThen} $R3 == $R4 ${|} ${ExitDo} ${|}
        IntOp $R2 $R2 + 1
    ${Loop}
    StrCpy $ClassSet $R1 $R2
    done:
FunctionEnd

; A newer version installed in the same way (for everyone or for this user) is not replaced.
Function CheckInstalled
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $0 != ""
        ${VersionCompare} $0 ${VERSION} $1
        ${If} $1 == 1
            !insertmacro Refuse "$(Newer)" 2
        ${EndIf}
    ${EndIf}
FunctionEnd

; A program that is running cannot be replaced: Windows refuses to open it for writing.
Function CheckRunning
    ${ForEach} $R1 1 6 + 1
        ${Select} $R1
            ${Case} 1
                StrCpy $0 "seedquiz.exe"
            ${Case} 2
                StrCpy $0 "seedquiz-plain.exe"
            ${Case} 3
                StrCpy $0 "seedquiz-pictures.exe"
            ${Case} 4
                StrCpy $0 "seedquiz-launch.exe"
            ${Case} 5
                StrCpy $0 "seedquiz-check.exe"
            ${Case} 6
                StrCpy $0 "seedquiz-photo.exe"
        ${EndSelect}
        ${DoWhile} ${FileExists} "$INSTDIR\$0"
            ClearErrors
            FileOpen $R2 "$INSTDIR\$0" a
            ${IfNot} ${Errors}
                FileClose $R2
                ${Break}
            ${EndIf}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY retry
            SetErrorLevel 3
            Quit
            retry:
        ${Loop}
    ${Next}
FunctionEnd

Function SkipWhenPerUser
    ${If} $MultiUser.InstallMode == "CurrentUser"
        Abort
    ${EndIf}
FunctionEnd

Function SkipWithoutClassSet
    ${IfNot} ${SectionIsSelected} ${SectionClassSet}
        Abort
    ${EndIf}
FunctionEnd

; The set to copy must be a set (it holds obr), and only an install for everyone adds one.
Function CheckClassSet
    ${IfNot} ${SectionIsSelected} ${SectionClassSet}
        Return
    ${EndIf}
    ${If} $MultiUser.InstallMode == "CurrentUser"
        !insertmacro Refuse "$(SetForEveryone)" 2
    ${EndIf}
    ; "D:\sada\" and "D:\sada" are the same folder
    StrCpy $0 $ClassSet 1 -1
    ${If} $0 == "\"
        StrCpy $ClassSet $ClassSet -1
    ${EndIf}
    ${IfNot} ${FileExists} "$ClassSet\obr\*.*"
        ${If} ${Silent}
            !insertmacro Refuse "$(NoPictures)" 2
        ${EndIf}
        MessageBox MB_ICONEXCLAMATION "$(NoPictures)"
        Abort
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
    ; an uninstaller started by hand removes the install it lies in, whichever kind it is
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Call un.MultiUser.InstallMode.CurrentUser
    ${EndIf}
FunctionEnd

; Removes exactly what was installed, file by file, so a folder chosen by hand that holds
; other files keeps them; the teachers' sets and the classroom set are elsewhere and stay.
Section "Uninstall"
    Delete "$SMPROGRAMS\Seedquiz.lnk"
    Delete "$SMPROGRAMS\Seedquiz – jednoduchý vzhled.lnk"
    Delete "$SMPROGRAMS\Obrázky pro seedquiz.lnk"
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
