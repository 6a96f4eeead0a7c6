; The Windows installer, made by scripts/windows.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1.0 -DSOURCE=<installed folder> -DOUTFILE=<setup.exe>
;            -DLICENSE=<LICENSE> -DICON=<seedquiz.ico> -DFILES=<files.nsh> seedquiz.nsi
; Installs for every user of the PC into Program Files; "/S" installs silently, as an
; administrator does on every PC of a classroom. The teachers' own picture sets live outside the
; installed folder (%LOCALAPPDATA%\seedquiz, %PROGRAMDATA%\seedquiz) and are never removed.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

Name "Seedquiz ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\seedquiz"
BrandingText "seedquiz ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\seedquiz"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the default; the installer follows the language of Windows when it is one of
; these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "seedquiz"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "seedquiz installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
    SetShellVarContext all
    SetRegView 64
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "seedquiz needs 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "seedquiz"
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

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "seedquiz"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The seedquiz developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\seedquiz.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes exactly what was installed, file by file, so a folder chosen by hand that holds
; other files keeps them; the teachers' sets are elsewhere and stay.
Section "Uninstall"
    Delete "$SMPROGRAMS\Seedquiz.lnk"
    Delete "$SMPROGRAMS\Seedquiz – jednoduchý vzhled.lnk"
    Delete "$SMPROGRAMS\Obrázky pro seedquiz.lnk"
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
