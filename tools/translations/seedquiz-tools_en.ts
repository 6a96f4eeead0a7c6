<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CheckMain</name>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message numerus="yes">
        <source>FAILED: there is no folder %1, so the quiz will show none of the %n picture(s) it reads</source>
        <translation>
            <numerusform>FAILED: there is no folder %1, so the quiz will not show the %n picture it reads</numerusform>
            <numerusform>FAILED: there is no folder %1, so the quiz will show none of the %n pictures it reads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OK: the quiz will show all %n picture(s) it reads</source>
        <translation>
            <numerusform>OK: the quiz will show the %n picture it reads</numerusform>
            <numerusform>OK: the quiz will show all %n pictures it reads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>FAILED: the quiz will show an error instead of %1 of the %n picture(s) it reads</source>
        <translation>
            <numerusform>FAILED: the quiz will show an error instead of %1 of the %n picture it reads</numerusform>
            <numerusform>FAILED: the quiz will show an error instead of %1 of the %n pictures it reads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s)</source>
        <translation>
            <numerusform>; %n warning</numerusform>
            <numerusform>; %n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n note(s)</source>
        <translation>
            <numerusform>; %n note</numerusform>
            <numerusform>; %n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 cannot be read (%2): the quiz will show an error instead of each of its %n picture(s); ask the computer administrator to let everyone read it</source>
        <translation>
            <numerusform>the folder %1 cannot be read (%2): the quiz will show an error instead of its %n picture; ask the computer administrator to let everyone read it</numerusform>
            <numerusform>the folder %1 cannot be read (%2): the quiz will show an error instead of each of its %n pictures; ask the computer administrator to let everyone read it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 cannot be read (%2): the quiz will show an error instead of each of its %n picture(s); let everyone read it</source>
        <translation>
            <numerusform>the folder %1 cannot be read (%2): the quiz will show an error instead of its %n picture; let everyone read it</numerusform>
            <numerusform>the folder %1 cannot be read (%2): the quiz will show an error instead of each of its %n pictures; let everyone read it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 is missing: the quiz will show an error instead of each of its %n picture(s); copy it from the drawings, or add its pictures one by one</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoMain</name>
    <message numerus="yes">
        <source>%n photograph(s) placed, </source>
        <translation>
            <numerusform>%n photograph placed, </numerusform>
            <numerusform>%n photographs placed, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) left</source>
        <translation>
            <numerusform>%n file left</numerusform>
            <numerusform>%n files left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetSummaryText</name>
    <message numerus="yes">
        <source>%n of %1 pictures are your photograph(s)</source>
        <translation>
            <numerusform>%n of %1 pictures is your photograph</numerusform>
            <numerusform>%n of %1 pictures are your photographs</numerusform>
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
        <source>%n picture(s) cannot be shown</source>
        <translation>
            <numerusform>%n picture cannot be shown</numerusform>
            <numerusform>%n pictures cannot be shown</numerusform>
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
<context>
    <name>SlotSpeechText</name>
    <message numerus="yes">
        <source>, shared by %n seed(s)</source>
        <translation>
            <numerusform>, shared by %n seed</numerusform>
            <numerusform>, shared by %n seeds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportPlaces</name>
    <message numerus="yes">
        <source>%n photograph(s) go straight to their place. Choose the seed and slot of these, or leave them out:</source>
        <translation>
            <numerusform>%n photograph goes straight to its place. Choose the seed and slot of these, or leave them out:</numerusform>
            <numerusform>%n photographs go straight to their place. Choose the seed and slot of these, or leave them out:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportPlan</name>
    <message numerus="yes">
        <source>more photographs of the seed than its %n own place(s)</source>
        <translation>
            <numerusform>more photographs of the seed than its %n own place</numerusform>
            <numerusform>more photographs of the seed than its %n own places</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message numerus="yes">
        <source>%1 is a placeholder that %n seed(s) show: %2.</source>
        <translation>
            <numerusform>%1 is a placeholder that %n seed shows: %2.</numerusform>
            <numerusform>%1 is a placeholder that %n seeds show: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 stands in for %n seed(s) without a picture of their own, and all of them now show it.</source>
        <translation>
            <numerusform>%1 stands in for %n seed without a picture of their own, and all of them now show it.</numerusform>
            <numerusform>%1 stands in for %n seeds without a picture of their own, and all of them now show it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n photograph(s)…</source>
        <translation>
            <numerusform>Preparing %n photograph…</numerusform>
            <numerusform>Preparing %n photographs…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photograph(s) placed</source>
        <translation>
            <numerusform>%n photograph placed</numerusform>
            <numerusform>%n photographs placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) left: %1.</source>
        <translation>
            <numerusform>%n file left: %1.</numerusform>
            <numerusform>%n files left: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photograph(s) imported</source>
        <translation>
            <numerusform>%n photograph imported</numerusform>
            <numerusform>%n photographs imported</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSetModel</name>
    <message numerus="yes">
        <source>shared by %n seed(s)</source>
        <translation>
            <numerusform>shared by %n seed</numerusform>
            <numerusform>shared by %n seeds</numerusform>
        </translation>
    </message>
</context>
</TS>
