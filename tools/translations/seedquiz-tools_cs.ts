<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CheckMain</name>
    <message>
        <source>Usage: seedquiz-check [FOLDER] [--sheet FILE.png [--edition themed|plain]]

Checks the pictures in FOLDER/obr (FOLDER is the working directory when not given),
the folder the quiz reads when it is started in FOLDER. One line for each finding,
then a summary line.

Errors are pictures the quiz cannot show: it answers them with an error box
(missing, unreadable, not a JPEG picture, damaged beyond its header, too large).
Warnings are pictures it shows, but not as they should look: cut off, small, rotated,
damaged (only part of it shows), slow. Notes concern files the quiz never reads.

  --sheet FILE.png   also draws the folder as the quiz shows it: every seed&apos;s four
                     pictures with its number and name, slots with a finding marked
  --edition NAME     the quiz window the sheet follows: themed (seedquiz, the default)
                     or plain (seedquiz-plain)
  --help             shows this text

Exit status:
  0  every picture the quiz names can be shown (there may be warnings and notes)
  1  at least one cannot, or the check or the sheet could not be finished
  2  wrong usage, or FOLDER cannot be entered
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seedquiz-check: there is no edition %1; it is themed or plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seedquiz-check: --edition chooses the window of the sheet; give --sheet FILE.png too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seedquiz-check: cannot enter %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 as %2 shows it: %n error(s), </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>seedquiz-check: cannot write the sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seedquiz-check: the check stopped: there was not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seedquiz-check: the check stopped on an unexpected failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the themed edition (seedquiz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plain edition (seedquiz-plain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in slots %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upside down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored and upside down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored and on its side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on its side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing: %1 (no picture folder in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing: %1 (the quiz says: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable: %1 (the quiz says: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JPEG picture: %1 is a %2 picture (the quiz says: %3); seedquiz-photo turns it into a JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JPEG picture: %1 (the quiz says: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large: %1 (the quiz says: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked: %1 (there was not enough memory to decode it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked: %1 (the check failed on it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged: %1 (the quiz says: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>damaged: %1 has truncated or corrupt data (%n decoder warning(s)); the quiz shows only part of it</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>cut off: %1 %2 shows %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small: %1 %2 is drawn at %3 in a slot of %4; the quiz never enlarges a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotated: %1 carries the EXIF orientation %2, which the quiz does not apply: it shows the picture %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow: %1 has %2 megapixels (%3); every question that shows it waits while it is decoded (more than %4 megapixels is slow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>misnamed: %1 (the quiz reads only %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: %1 is never read by the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>FAILED: no %1 folder, so none of the %n named pictures can be shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OK: all %n named pictures can be shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>FAILED: %1 of %n named pictures cannot be shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s) (the quiz shows those pictures, but not as they should look)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 misnamed, %2 never read (notes only: they do not fail the check)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>misnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
