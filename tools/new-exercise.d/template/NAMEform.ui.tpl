<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>@name@::TForm1</class>
 <widget class="QWidget" name="TForm1">
  <property name="geometry">
     <rect><x>0</x><y>0</y><width>490</width><height>262</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>11</pointsize></font>
    </property>
    <property name="windowTitle">
     <string>@TAJIK@</string>
    </property>
    <property name="color" stdset="0">
     <string>clMoneyGreen</string>
    </property>
    <property name="position" stdset="0">
     <string>poDefault</string>
    </property>
   <widget class="QLabel" name="Label1">
    <property name="geometry">
     <rect><x>24</x><y>8</y><width>60</width><height>23</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="text">
     <string>Зарб</string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clBlue</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label2">
    <property name="geometry">
     <rect><x>24</x><y>40</y><width>6</width><height>23</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="fontColor" stdset="0">
     <string>clGreen</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label3">
    <property name="geometry">
     <rect><x>330</x><y>40</y><width>6</width><height>23</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="fontColor" stdset="0">
     <string>clGreen</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label6">
    <property name="geometry">
     <rect><x>300</x><y>8</y><width>20</width><height>13</height></rect>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>6</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label7">
    <property name="geometry">
     <rect><x>322</x><y>8</y><width>20</width><height>13</height></rect>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>7</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label8">
    <property name="geometry">
     <rect><x>344</x><y>8</y><width>20</width><height>13</height></rect>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>8</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label9">
    <property name="geometry">
     <rect><x>366</x><y>8</y><width>20</width><height>13</height></rect>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>9</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label4">
    <property name="geometry">
     <rect><x>24</x><y>82</y><width>96</width><height>27</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize></font>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>Label4</string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clWindowText</string>
    </property>
   </widget>
   <widget class="QLineEdit" name="Edit1">
    <property name="geometry">
     <rect><x>150</x><y>79</y><width>98</width><height>31</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize></font>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="fontColor" stdset="0">
     <string>clBlue</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label5">
    <property name="geometry">
     <rect><x>24</x><y>122</y><width>96</width><height>27</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize></font>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>Label5</string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clWindowText</string>
    </property>
   </widget>
   <widget class="QLineEdit" name="Edit2">
    <property name="geometry">
     <rect><x>150</x><y>119</y><width>98</width><height>31</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize></font>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="fontColor" stdset="0">
     <string>clBlue</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label10">
    <property name="geometry">
     <rect><x>24</x><y>166</y><width>40</width><height>20</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>Баҳоятон: </string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clMaroon</string>
    </property>
   </widget>
   <widget class="QLabel" name="Label11">
    <property name="geometry">
     <rect><x>130</x><y>166</y><width>40</width><height>20</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>Баҳо</string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clMaroon</string>
    </property>
   </widget>
   <widget class="QPushButton" name="BitBtn1">
    <property name="geometry">
     <rect><x>24</x><y>204</y><width>161</width><height>41</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="cursor">
     <cursorShape>PointingHandCursor</cursorShape>
    </property>
    <property name="toolTip">
     <string>Бо пахши ин тугма варианти супориш инъикос мегардад ё иваз мешавад</string>
    </property>
    <property name="text">
     <string>Супориш</string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clRed</string>
    </property>
   </widget>
   <widget class="QPushButton" name="BitBtn2">
    <property name="geometry">
     <rect><x>200</x><y>204</y><width>111</width><height>41</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="toolTip">
     <string>Барои фаҳмидани дурустии ҷавобҳо ва баҳо ин тугмаро пахш кунед</string>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>Санҷиш</string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clGreen</string>
    </property>
   </widget>
   <widget class="QPushButton" name="BitBtn3">
    <property name="geometry">
     <rect><x>330</x><y>204</y><width>132</width><height>41</height></rect>
    </property>
    <property name="font">
     <font><family>Tahoma</family><pointsize>19</pointsize><bold>true</bold></font>
    </property>
    <property name="toolTip">
     <string>Барои давом додани кор ин тугмаро пахш кунед</string>
    </property>
    <property name="visible">
     <bool>false</bool>
    </property>
    <property name="text">
     <string>Давомдиҳӣ</string>
    </property>
    <property name="fontColor" stdset="0">
     <string>clPurple</string>
    </property>
   </widget>
 </widget>
 <tabstops>
  <tabstop>Edit1</tabstop>
  <tabstop>Edit2</tabstop>
  <tabstop>BitBtn2</tabstop>
  <tabstop>BitBtn1</tabstop>
  <tabstop>BitBtn3</tabstop>
 </tabstops>
 <connections/>
</ui>
