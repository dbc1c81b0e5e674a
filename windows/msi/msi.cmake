# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Windows Installer description of an installed tree and builds
# the MSI from it with wixl (Debian's msitools): every file of the tree,
# per machine, under Program Files; a Start-menu folder with a shortcut per
# program; the school's settings from the command line; a major upgrade over
# any older version; a refusal of a Windows older than 7 SP1.
#
#   cmake -DSUITE=<build>/msi/suite.cmake -DSTAGE=<installed tree>
#         -DVERSION=<x.y.z> -DMSI=<file.msi> -P msi.cmake
#
# SUITE (written by cmake/WindowsMsi.cmake) names the suite, its publisher,
# folder, icons and shortcuts. VERSION gives the product code too, so two
# versions of the same tree are two products of one upgrade family.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS SUITE STAGE VERSION MSI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "msi.cmake needs -D${var}=...")
  endif()
endforeach()
foreach(var IN ITEMS SUITE STAGE MSI)
  cmake_path(ABSOLUTE_PATH ${var} NORMALIZE)
endforeach()
include(${SUITE})
# The package's architecture is the programs' (SUITE_ARCH, x64 or x86): a
# 32-bit one installs under Program Files (x86) on 64-bit Windows and reads
# and writes the registry's 32-bit view there, as its programs read it.
if(SUITE_ARCH STREQUAL "x64")
  set(win64 yes)
  set(program_files ProgramFiles64Folder)
  set(code_arch "")
elseif(SUITE_ARCH STREQUAL "x86")
  set(win64 no)
  set(program_files ProgramFilesFolder)
  # A component of the other view is another component: another code.
  set(code_arch " x86")
else()
  message(FATAL_ERROR "SUITE_ARCH is x64 or x86, not \"${SUITE_ARCH}\"")
endif()
foreach(program IN LISTS SUITE_SHORTCUT_PROGRAMS)
  if(NOT EXISTS "${STAGE}/${SUITE_BIN}/${program}.exe")
    message(FATAL_ERROR "${STAGE} holds no ${SUITE_BIN}/${program}.exe: is it the installed tree?")
  endif()
endforeach()
# wixl takes the files' paths relative to the description's folder.
cmake_path(GET MSI PARENT_PATH msi_folder)
function(source_path path out)
  file(RELATIVE_PATH relative "${msi_folder}" "${path}")
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# Never changes (cmake/WindowsMsi.cmake): Windows Installer knows the
# suite's versions by it.
set(upgrade_code ${SUITE_UPGRADE_CODE})
# The namespace of the codes derived from names: the product code from the
# version, the registry components' codes from their values.
set(code_namespace F4DB186C-CC96-4B01-BAE5-FEA41868230D)
string(UUID product_code NAMESPACE ${code_namespace} NAME "product ${VERSION}${code_arch}" TYPE SHA1 UPPER)

# Tajik (Cyrillic, Tajikistan): the language of the product and package.
set(tajik_language 1064)

# The oldest Windows served is 7 SP1, build 7601 (7600 is 7 without it).
# Windows Installer's own VersionNT says 8.1 on every Windows 10, so the
# build number is read from the registry, as the NSIS installer does.
set(oldest_build 7601)
set(settings_key [[Software\tj.maktab\exercises]])

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(wix_id prefix path out)
  string(MAKE_C_IDENTIFIER "${path}" id)
  set(${out} "${prefix}_${id}" PARENT_SCOPE)
endfunction()

# wixl 0.101 writes every table text as the database's code page, which
# it leaves neutral: a Tajik letter comes out empty. So the description
# holds an ASCII stand-in for each Tajik text, and the built database gets
# the code page 65001 (UTF-8: the Tajik letters are in no single-byte
# one) and then the texts. TABLE.COLUMN holds TEXT; OUT is its stand-in.
set(database_fixes "")
set(tajik_count 0)
function(query_text text)
  if(text MATCHES "[';]")
    message(FATAL_ERROR "no quote or semicolon can go into the database's texts: ${text}")
  endif()
endfunction()
function(tajik_text table column text out)
  math(EXPR n "${tajik_count} + 1")
  set(tajik_count ${n} PARENT_SCOPE)
  query_text("${text}")
  set(${out} "tajik${n}" PARENT_SCOPE)
  list(APPEND database_fixes "UPDATE `${table}` SET `${column}` = '${text}' WHERE `${column}` = 'tajik${n}'")
  set(database_fixes "${database_fixes}" PARENT_SCOPE)
endfunction()

# The components of folder REL (relative to STAGE) and of its subfolders,
# one a file, as WiX elements; their ids in COMPONENTS_OUT.
function(describe_folder rel indent xml_out components_out)
  set(xml "")
  set(components "")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${STAGE}" "${STAGE}/${rel}*")
  list(SORT entries)
  foreach(entry IN LISTS entries)
    cmake_path(GET entry FILENAME name)
    xml_escape("${name}" name)
    if(IS_DIRECTORY "${STAGE}/${entry}")
      wix_id(dir "${entry}" dir_id)
      describe_folder("${entry}/" "${indent}  " inner inner_components)
      string(APPEND xml "${indent}<Directory Id=\"${dir_id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
      list(APPEND components ${inner_components})
      continue()
    endif()
    wix_id(file "${entry}" file_id)
    wix_id(cmp "${entry}" component_id)
    list(APPEND components ${component_id})
    source_path("${STAGE}/${entry}" source)
    string(APPEND xml "${indent}<Component Id=\"${component_id}\" Guid=\"*\" Win64=\"${win64}\">\n"
                      "${indent}  <File Id=\"${file_id}\" Name=\"${name}\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
                      "${indent}</Component>\n")
  endforeach()
  set(${xml_out} "${xml}" PARENT_SCOPE)
  set(${components_out} "${components}" PARENT_SCOPE)
endfunction()

# One component per setting: its registry value, written where CONDITION
# holds (set in the built database: wixl takes no condition on a component).
function(describe_setting name value condition xml_out)
  string(UUID code NAMESPACE ${code_namespace} NAME "setting ${name}${code_arch}" TYPE SHA1 UPPER)
  set(${xml_out} "      <Component Id=\"setting_${name}\" Guid=\"${code}\" Win64=\"${win64}\">
        <RegistryValue Root=\"HKLM\" Key=\"${settings_key}\" Name=\"${name}\" Type=\"string\" Value=\"${value}\" KeyPath=\"yes\"/>
      </Component>\n" PARENT_SCOPE)
  list(APPEND database_fixes "UPDATE `Component` SET `Condition` = '${condition}' WHERE `Component` = 'setting_${name}'")
  set(database_fixes "${database_fixes}" PARENT_SCOPE)
endfunction()

# The Start-menu folder: a shortcut per program of SUITE_SHORTCUT_PROGRAMS,
# named as SUITE_SHORTCUT_NAMES says, with the program's icon; the folder
# goes with them.
function(describe_menu xml_out icons_out)
  string(UUID code NAMESPACE ${code_namespace} NAME "start menu${code_arch}" TYPE SHA1 UPPER)
  wix_id(dir "${SUITE_BIN}" bin_id)
  set(xml "")
  set(icons "")
  foreach(program name IN ZIP_LISTS SUITE_SHORTCUT_PROGRAMS SUITE_SHORTCUT_NAMES)
    wix_id(file "${SUITE_BIN}/${program}.exe" file_id)
    tajik_text(Shortcut Name "${name}" name)
    string(APPEND xml "          <Shortcut Id=\"menu_${program}\" Name=\"${name}\" Target=\"[#${file_id}]\" "
                      "Icon=\"${program}.ico\" WorkingDirectory=\"${bin_id}\"/>\n")
    string(REPLACE "<program>" "${program}" icon "${SUITE_PROGRAM_ICON}")
    source_path("${icon}" icon)
    string(APPEND icons "    <Icon Id=\"${program}.ico\" SourceFile=\"${icon}\"/>\n")
  endforeach()
  tajik_text(Directory DefaultDir "${SUITE_NAME}" folder)
  set(${xml_out} "        <Directory Id=\"MenuFolder\" Name=\"${folder}\">
          <Component Id=\"menu\" Guid=\"${code}\" Win64=\"${win64}\">
${xml}            <RemoveFolder Id=\"MenuFolderRemoved\" On=\"uninstall\"/>
          </Component>
        </Directory>\n" PARENT_SCOPE)
  set(${icons_out} "${icons}" PARENT_SCOPE)
  set(database_fixes "${database_fixes}" PARENT_SCOPE)
  set(tajik_count ${tajik_count} PARENT_SCOPE)
endfunction()

describe_folder("" "          " files components)
describe_menu(menu icons)
describe_setting(MarkScale "[MARKSCALE]" "1" mark_scale)
describe_setting(ResultsFolder "[RESULTSDIR]" "RESULTSDIR" results_folder)
describe_setting(AskPupilName "1" "ASKPUPILNAME = \"1\"" ask_pupil_name)
list(APPEND components menu setting_MarkScale setting_ResultsFolder setting_AskPupilName)
list(TRANSFORM components PREPEND "      <ComponentRef Id=\"")
list(TRANSFORM components APPEND "\"/>")
list(JOIN components "\n" component_refs)
source_path("${SUITE_ICON}" suite_icon)
tajik_text(Property Value "${SUITE_NAME}" product_name)
tajik_text(LaunchCondition Description "${SUITE_TOO_OLD}" too_old)
tajik_text(LaunchCondition Description "${SUITE_DOWNGRADE}" downgrade)
tajik_text(LaunchCondition Description "${SUITE_BY_NSIS}" by_nsis) # -- mixtures
xml_escape("${SUITE_FOLDER}" folder)
# The summary (the file's properties in Explorer) takes UTF-8 as it is.
xml_escape("${SUITE_NAME} ${VERSION}" summary)

file(WRITE "${MSI}.wxs" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"${product_code}\" UpgradeCode=\"${upgrade_code}\" Version=\"${VERSION}\"
           Name=\"${product_name}\" Manufacturer=\"${SUITE_PUBLISHER}\" Language=\"${tajik_language}\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\" SummaryCodepage=\"65001\"
             Description=\"${summary}\" Comments=\"${summary}\" Manufacturer=\"${SUITE_PUBLISHER}\"/>
    <Media Id=\"1\" Cabinet=\"suite.cab\" EmbedCab=\"yes\"/>
    <MajorUpgrade DowngradeErrorMessage=\"${downgrade}\"/>

    <Icon Id=\"suite.ico\" SourceFile=\"${suite_icon}\"/>
${icons}    <Property Id=\"ARPPRODUCTICON\" Value=\"suite.ico\"/>

    <Property Id=\"WINDOWSBUILD\">
      <RegistrySearch Id=\"WindowsBuild\" Root=\"HKLM\" Key=\"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\"
                      Name=\"CurrentBuildNumber\" Type=\"raw\" Win64=\"${win64}\"/>
    </Property>
    <Condition Message=\"${too_old}\">Installed OR WINDOWSBUILD &gt;= ${oldest_build}</Condition>

    <!-- mixtures: the suite installed by the NSIS installer (its entry in
         the list of installed programs) is refused, not removed: one
         entry and one set of shortcuts stay, the NSIS one, until it is
         uninstalled. -->
    <Property Id=\"NSISUNINSTALL\">
      <RegistrySearch Id=\"NsisUninstall\" Root=\"HKLM\" Key=\"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${folder}\"
                      Name=\"UninstallString\" Type=\"raw\" Win64=\"${win64}\"/>
    </Property>
    <Condition Message=\"${by_nsis}\">Installed OR NOT NSISUNINSTALL</Condition>
    <!-- end of mixtures -->

    <!-- An upgrade keeps the settings the machine has unless the command
         line gives others. -->
    <Property Id=\"KEPTMARKSCALE\">
      <RegistrySearch Id=\"KeptMarkScale\" Root=\"HKLM\" Key=\"${settings_key}\" Name=\"MarkScale\" Type=\"raw\" Win64=\"${win64}\"/>
    </Property>
    <Property Id=\"KEPTRESULTSDIR\">
      <RegistrySearch Id=\"KeptResultsFolder\" Root=\"HKLM\" Key=\"${settings_key}\" Name=\"ResultsFolder\" Type=\"raw\" Win64=\"${win64}\"/>
    </Property>
    <Property Id=\"KEPTASKPUPILNAME\">
      <RegistrySearch Id=\"KeptAskPupilName\" Root=\"HKLM\" Key=\"${settings_key}\" Name=\"AskPupilName\" Type=\"raw\" Win64=\"${win64}\"/>
    </Property>
    <CustomAction Id=\"KeepMarkScale\" Property=\"MARKSCALE\" Value=\"[KEPTMARKSCALE]\"/>
    <CustomAction Id=\"KeepResultsFolder\" Property=\"RESULTSDIR\" Value=\"[KEPTRESULTSDIR]\"/>
    <CustomAction Id=\"KeepAskPupilName\" Property=\"ASKPUPILNAME\" Value=\"[KEPTASKPUPILNAME]\"/>
    <!-- The design's scale of 2 to 5 unless 10 is asked for. -->
    <CustomAction Id=\"MarkScaleFive\" Property=\"MARKSCALE\" Value=\"5\"/>
    <InstallExecuteSequence>
      <Custom Action=\"KeepMarkScale\" After=\"AppSearch\">NOT MARKSCALE AND KEPTMARKSCALE</Custom>
      <Custom Action=\"KeepResultsFolder\" After=\"KeepMarkScale\">NOT RESULTSDIR AND KEPTRESULTSDIR</Custom>
      <Custom Action=\"KeepAskPupilName\" After=\"KeepResultsFolder\">NOT ASKPUPILNAME AND KEPTASKPUPILNAME</Custom>
      <Custom Action=\"MarkScaleFive\" After=\"KeepAskPupilName\">MARKSCALE &lt;&gt; \"10\"</Custom>
    </InstallExecuteSequence>

    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"${program_files}\">
        <Directory Id=\"INSTALLDIR\" Name=\"${folder}\">
${files}        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
${menu}      </Directory>
${mark_scale}${results_folder}${ask_pupil_name}    </Directory>

    <Feature Id=\"Suite\" Level=\"1\">
${component_refs}
    </Feature>
  </Product>
</Wix>
")

execute_process(COMMAND wixl -a ${SUITE_ARCH} -o "${MSI}" "${MSI}.wxs" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wixl could not build ${MSI} from ${MSI}.wxs")
endif()
file(WRITE "${MSI}.codepage/_ForceCodepage.idt" "\r\n\r\n65001\t_ForceCodepage\r\n")
# The settings come through to the installation when a user without
# administrator's rights installs with raised rights. (Not a list item:
# the value holds semicolons.)
set(secure "UPDATE `Property` SET `Value` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;MARKSCALE;RESULTSDIR;ASKPUPILNAME' WHERE `Property` = 'SecureCustomProperties'")
# Windows Installer's own texts in Tajik (windows-installer-texts.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/windows-installer-texts.cmake)
foreach(row IN LISTS WINDOWS_INSTALLER_ERRORS)
  query_text("${row}")
  string(REGEX MATCH "^([0-9]+)[|](.*)$" row "${row}")
  list(APPEND database_fixes "INSERT INTO `Error` (`Error`, `Message`) VALUES (${CMAKE_MATCH_1}, '${CMAKE_MATCH_2}')")
endforeach()
list(APPEND database_fixes "CREATE TABLE `ActionText` (`Action` CHAR(72) NOT NULL, `Description` LONGCHAR LOCALIZABLE, `Template` LONGCHAR LOCALIZABLE PRIMARY KEY `Action`)")
foreach(row IN LISTS WINDOWS_INSTALLER_ACTIONS)
  query_text("${row}")
  string(REGEX MATCH "^([A-Za-z]+)[|]([^|]*)[|](.*)$" row "${row}")
  list(APPEND database_fixes "INSERT INTO `ActionText` (`Action`, `Description`, `Template`) VALUES ('${CMAKE_MATCH_1}', '${CMAKE_MATCH_2}', '${CMAKE_MATCH_3}')")
endforeach()
# The package's language (the summary's template, as wixl wrote it but
# Tajik's 1064), by which Windows Installer chooses its own texts' language.
execute_process(COMMAND msiinfo suminfo "${MSI}" OUTPUT_VARIABLE summary_info RESULT_VARIABLE failed)
string(REGEX MATCH "Template: ([A-Za-z0-9]+);" template "${summary_info}")
set(template "${CMAKE_MATCH_1};${tajik_language}")
string(REGEX MATCH "Revision number \\(UUID\\): ([{}A-F0-9-]+)" package_code "${summary_info}")
set(package_code "${CMAKE_MATCH_1}")
if(failed OR NOT package_code)
  message(FATAL_ERROR "msiinfo could not read ${MSI}'s summary")
endif()
set(queries "")
foreach(query IN LISTS database_fixes)
  list(APPEND queries -q "${query}")
endforeach()
execute_process(COMMAND msibuild "${MSI}" -i "${MSI}.codepage/_ForceCodepage.idt" -q "${secure}" ${queries}
                        -s "${SUITE_NAME} ${VERSION}" "${SUITE_PUBLISHER}" "${template}" "${package_code}"
                RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${MSI}.codepage")
if(failed)
  message(FATAL_ERROR "msibuild could not write the Tajik texts and the settings' conditions into ${MSI}")
endif()
