# SPDX-License-Identifier: GPL-3.0-or-later
[Desktop Entry]
Type=Application
Name=@TAJIK@
Name[en]=@ENGLISH@
GenericName=Машқ дар зарб
GenericName[en]=Multiplication drill
Comment=Ду мисоли зарб бо баҳо
Comment[en]=Two products from the clock and a school mark
Keywords=зарб;математика;multiplication;arithmetic;
Exec=@name@
Icon=tj.maktab.@name@
Terminal=false
Categories=Education;Math;
StartupWMClass=@name@
