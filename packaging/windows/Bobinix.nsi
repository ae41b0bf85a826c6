; The Windows installer of Bobinix, built on Linux with NSIS by
; packaging/windows/CMakeLists.txt:
;   makensis -DVERSION=1.0.0.0 -DCLI=bobinix-cli.exe [-DMONITOR=bobinix.exe]
;            -DOUTFILE=Bobinix-1.0.0.0-setup.exe Bobinix.nsi
; It installs into C:\Bobinix\, the folder the program's start-up shortcut
; points at, and runs silently with /S.

; A 64-bit installer for the 64-bit programs it carries.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bobinix"
!define UNINSTALLER "Desinstalar.exe"

Name "Bobinix ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "C:\Bobinix"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\PortugueseBR.nlf"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductName" "Bobinix"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalador do Bobinix"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Bobinix"
  SetOutPath "$INSTDIR"
  File "/oname=bobinix-cli.exe" "${CLI}"
!ifdef MONITOR
  File "/oname=Bobinix.exe" "${MONITOR}"
!endif
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Bobinix"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Bobinix"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The programs go; the folder stays while it holds the shop's files (the
; settings, logs and jobs the point of sale left).
Section "Uninstall"
  Delete "$INSTDIR\bobinix-cli.exe"
  Delete "$INSTDIR\Bobinix.exe"
  ; The monitor made it at its first start, pointing here.
  Delete "$SMSTARTUP\Bobinix.lnk"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
