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
</TS>