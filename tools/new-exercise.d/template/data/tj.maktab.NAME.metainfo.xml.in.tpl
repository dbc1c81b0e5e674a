<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: CC0-1.0 -->
<component type="desktop-application">
  <!-- In the package's description: @name@ drills two products -->
  <id>tj.maktab.@name@</id>
  <metadata_license>CC0-1.0</metadata_license>
  <project_license>GPL-3.0-or-later</project_license>
  <name>@ENGLISH@</name>
  <name xml:lang="tg">@TAJIK@</name>
  <summary>Two products to work out, with a school mark</summary>
  <summary xml:lang="tg">Ду мисоли зарб бо баҳо</summary>
  <description>
    <p>A multiplication drill, every text in Tajik: two products whose factors come from the clock, an answer box for each, and a school mark. Each press of the task button composes a fresh variant.</p>
    <p xml:lang="tg">Машқ дар зарб: ду мисол, ҳар яке бо майдони ҷавоб. Ҳар пахши тугмаи «Супориш» аз рӯи соат варианти нав месозад.</p>
    <p>The check colours the answers green or red and shows a mark.</p>
    <p xml:lang="tg">Санҷиш ҷавобҳоро сабз ё сурх мекунад ва баҳоро нишон медиҳад.</p>
  </description>
  <launchable type="desktop-id">tj.maktab.@name@.desktop</launchable>
  <provides>
    <binary>@name@</binary>
  </provides>
  <categories>
    <category>Education</category>
  </categories>
  <content_rating type="oars-1.1"/>
  <screenshots>
    <screenshot type="default">
      <caption>Answers checked, with the mark</caption>
      <image>@EXERCISES_SCREENSHOTS_URL@/@name@-checked.png</image>
    </screenshot>
    <screenshot>
      <caption>A variant on show</caption>
      <image>@EXERCISES_SCREENSHOTS_URL@/@name@-task.png</image>
    </screenshot>
  </screenshots>
  <releases>
    <release version="@PROJECT_VERSION@" date="2026-12-14">
      <description>
        <p>First release, installed with a menu entry, icons and this description.</p>
      </description>
    </release>
  </releases>
</component>
