<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CheckMain</name>
    <message numerus="yes">
        <source>%1 as %2 shows it: %n error(s), </source>
        <translation>
            <numerusform>%1 as %2 shows it: %n error, </numerusform>
            <numerusform>%1 as %2 shows it: %n errors, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message numerus="yes">
        <source>damaged: %1 has truncated or corrupt data (%n decoder warning(s)); the quiz shows only part of it</source>
        <translation>
            <numerusform>damaged: %1 has truncated or corrupt data (%n decoder warning); the quiz shows only part of it</numerusform>
            <numerusform>damaged: %1 has truncated or corrupt data (%n decoder warnings); the quiz shows only part of it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>FAILED: no %1 folder, so none of the %n named pictures can be shown</source>
        <translation>
            <numerusform>FAILED: no %1 folder, so none of the %n named picture can be shown</numerusform>
            <numerusform>FAILED: no %1 folder, so none of the %n named pictures can be shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OK: all %n named pictures can be shown</source>
        <translation>
            <numerusform>OK: all %n named picture can be shown</numerusform>
            <numerusform>OK: all %n named pictures can be shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>FAILED: %1 of %n named pictures cannot be shown</source>
        <translation>
            <numerusform>FAILED: %1 of %n named picture cannot be shown</numerusform>
            <numerusform>FAILED: %1 of %n named pictures cannot be shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s) (the quiz shows those pictures, but not as they should look)</source>
        <translation>
            <numerusform>; %n warning (the quiz shows those pictures, but not as they should look)</numerusform>
            <numerusform>; %n warnings (the quiz shows those pictures, but not as they should look)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWorkspaceWindow</name>
    <message numerus="yes">
        <source>Note: %1 stands in for %n seed(s) without a picture of their own, and all of them now show it.</source>
        <translation>
            <numerusform>Note: %1 stands in for %n seed without a picture of its own, and it now shows it.</numerusform>
            <numerusform>Note: %1 stands in for %n seeds without a picture of their own, and all of them now show it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n picture(s) can be shown</source>
        <translation>
            <numerusform>The %n picture can be shown</numerusform>
            <numerusform>All %n pictures can be shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be shown</source>
        <translation>
            <numerusform>%n cannot be shown</numerusform>
            <numerusform>%n cannot be shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n warning(s)</source>
        <translation>
            <numerusform>, %n warning</numerusform>
            <numerusform>, %n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, shared by %n seed(s)</source>
        <translation>
            <numerusform>, shared by %n seed</numerusform>
            <numerusform>, shared by %n seeds</numerusform>
        </translation>
    </message>
</context>
</TS>