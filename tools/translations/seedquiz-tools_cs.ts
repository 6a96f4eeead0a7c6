<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 could not be moved to the trash, so it was left as it was</source>
        <translation>%1 se nepodařilo přesunout do koše, a&#xa0;proto zůstal, jak byl</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>CheckMain</name>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n varování</numerusform>
            <numerusform>%n varování</numerusform>
            <numerusform>%n varování</numerusform>
        </translation>
    </message>
    <message>
        <source>give one folder at most, not %1</source>
        <translation>zadejte nejvýš jednu složku, ne %1</translation>
    </message>
    <message>
        <source>there is no edition %1; it is themed or plain</source>
        <translation>vzhled %1 neexistuje; zadejte themed, nebo plain</translation>
    </message>
    <message>
        <source>--edition chooses the window of the sheet; give --sheet FILE.png too</source>
        <translation>--edition volí okno, podle kterého se kreslí přehledový arch; zadejte také --sheet SOUBOR.png</translation>
    </message>
    <message>
        <source>--sheet needs the name of the file to draw</source>
        <translation>za --sheet chybí název souboru, do kterého se přehledový arch nakreslí</translation>
    </message>
    <message>
        <source>%1: cannot enter %2: %3</source>
        <translation>%1: do složky %2 nelze přejít: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n chyba</numerusform>
            <numerusform>%n chyby</numerusform>
            <numerusform>%n chyb</numerusform>
        </translation>
    </message>
    <message>
        <source>everything as it should be</source>
        <translation>vše v&#xa0;pořádku</translation>
    </message>
    <message>
        <source>%1: cannot write the sheet %2: %3</source>
        <translation>%1: přehledový arch %2 nelze zapsat: %3</translation>
    </message>
    <message>
        <source>the sheet is drawn in %1</source>
        <translation>přehledový arch je nakreslený v&#xa0;%1</translation>
    </message>
    <message>
        <source>The folder %1 %2: %3</source>
        <translation>Složka %1 %2: %3</translation>
    </message>
    <message>
        <source>checking picture %1 of %2</source>
        <translation>kontroluje se obrázek %1 (celkem %2)</translation>
    </message>
    <message>
        <source>%1: there is no folder %2</source>
        <translation>%1: složka %2 neexistuje</translation>
    </message>
    <message>
        <source>Usage: seedquiz-check [FOLDER] [--sheet FILE.png|FILE.pdf [--edition themed|plain]]

Checks the pictures in FOLDER/obr (FOLDER is the working folder when not given),
the folder the quiz reads when it is started in FOLDER, and says what the quiz will
do with each of them: one line for each finding, then a summary line.

Errors are pictures the quiz will not show: it will show an error box instead
(missing, unreadable, empty, not a JPEG, not supported, too large, damaged). Warnings
are pictures it will show, but not as they should look (damaged, a line, cut off,
small, rotated, slow), and pictures it will not find because of how they are named
(misnamed). Notes are files the quiz never reads (never read).

  --sheet FILE.png   also draws the contact sheet: the folder as the quiz shows it,
                     every seed&apos;s four pictures with its number and name, slots with
                     a finding marked; a PNG picture, a JPEG one when FILE ends in
                     .jpg, or A4 pages to print, dark on white, when it ends in .pdf
  --edition NAME     the quiz window the sheet follows: themed (seedquiz, the default)
                     or plain (seedquiz-plain)
  --help             shows this help

Exit status:
  0  the quiz will show every picture it reads (there may be warnings and notes)
  1  at least one it will not, or the check or the sheet could not be finished
  2  wrong usage, or FOLDER cannot be entered
</source>
        <translation>Použití: seedquiz-check [SLOŽKA] [--sheet SOUBOR.png|SOUBOR.pdf [--edition themed|plain]]

Zkontroluje obrázky ve složce SLOŽKA/obr (bez zadané SLOŽKY v&#xa0;pracovní složce), tedy
ve složce, kterou kvíz čte, když se spustí ve SLOŽCE, a&#xa0;řekne, co s&#xa0;každým z&#xa0;nich kvíz
udělá: ke každému zjištění jeden řádek, nakonec souhrnný řádek.

Chyby jsou obrázky, které kvíz neukáže: místo nich ukáže okno s&#xa0;chybou (chybí,
nečitelný, prázdný, není JPEG, nepodporovaný, příliš velký, poškozený). Varování jsou
obrázky, které kvíz ukáže, ale ne tak, jak mají vypadat (poškozený, čára, oříznutý,
malý, otočený, pomalý), a&#xa0;obrázky, které kvíz kvůli jejich názvu nenajde (špatný
název). Poznámky jsou soubory, které kvíz nikdy nečte (nečtený).

  --sheet SOUBOR.png  navíc nakreslí přehledový arch: složku tak, jak ji kvíz ukazuje,
                      čtyři obrázky každého semínka s&#xa0;jeho číslem a&#xa0;názvem, místa se
                      zjištěním označená; jako obrázek PNG, jako JPEG, když SOUBOR
                      končí na .jpg, nebo jako stránky A4 k&#xa0;tisku, tmavé na bílém,
                      když končí na .pdf
  --edition NÁZEV     okno kvízu, podle kterého se arch kreslí: themed (vzhled
                      s&#xa0;pozadím, seedquiz, výchozí), nebo plain (jednoduchý vzhled,
                      seedquiz-plain)
  --help              vypíše tuto nápovědu

Návratový kód:
  0  kvíz ukáže každý obrázek, který čte (mohou být vypsaná varování a&#xa0;poznámky)
  1  některý neukáže, nebo kontrolu či přehledový arch nešlo dokončit
  2  chybné použití, nebo do SLOŽKY nelze přejít
</translation>
    </message>
    <message>
        <source>--sheet draws a PNG or a JPEG picture or a PDF: give the file the extension .png, .jpg or .pdf (not %1)</source>
        <translation>--sheet kreslí obrázek PNG nebo JPEG, nebo stránky PDF: dejte souboru příponu .png, .jpg, nebo .pdf (ne %1)</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>the themed edition (seedquiz)</source>
        <translation>vzhled s&#xa0;pozadím (seedquiz)</translation>
    </message>
    <message>
        <source>the plain edition (seedquiz-plain)</source>
        <translation>jednoduchý vzhled (seedquiz-plain)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a&#xa0;</translation>
    </message>
    <message>
        <source>in slots %1</source>
        <translation>na místech&#xa0;%1</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>na místě&#xa0;%1</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>zrcadlově obrácený</translation>
    </message>
    <message>
        <source>upside down</source>
        <translation>vzhůru nohama</translation>
    </message>
    <message>
        <source>mirrored and upside down</source>
        <translation>zrcadlově obrácený a&#xa0;vzhůru nohama</translation>
    </message>
    <message>
        <source>mirrored and on its side</source>
        <translation>zrcadlově obrácený a&#xa0;na boku</translation>
    </message>
    <message>
        <source>on its side</source>
        <translation>na boku</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>chybí</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nečitelný</translation>
    </message>
    <message>
        <source>not a JPEG</source>
        <translation>není JPEG</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>příliš velký</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nezkontrolovaný</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>poškozený</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>oříznutý</translation>
    </message>
    <message>
        <source>small</source>
        <translation>malý</translation>
    </message>
    <message>
        <source>rotated</source>
        <translation>otočený</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>pomalý</translation>
    </message>
    <message>
        <source>misnamed</source>
        <translation>špatný název</translation>
    </message>
    <message>
        <source>never read</source>
        <translation>nečtený</translation>
    </message>
    <message>
        <source> of the themed edition (seedquiz)</source>
        <translation> ve vzhledu s&#xa0;pozadím (seedquiz)</translation>
    </message>
    <message>
        <source> of the plain edition (seedquiz-plain)</source>
        <translation> v&#xa0;jednoduchém vzhledu (seedquiz-plain)</translation>
    </message>
    <message>
        <source>a 12-bit JPEG</source>
        <translation>12bitový JPEG</translation>
    </message>
    <message>
        <source>a lossless JPEG</source>
        <translation>bezeztrátový JPEG</translation>
    </message>
    <message>
        <source>a hierarchical JPEG</source>
        <translation>hierarchický JPEG</translation>
    </message>
    <message>
        <source>a JPEG with arithmetic coding</source>
        <translation>JPEG s&#xa0;aritmetickým kódováním</translation>
    </message>
    <message>
        <source>a JPEG-LS file</source>
        <translation>soubor JPEG-LS</translation>
    </message>
    <message>
        <source>an unusual kind of JPEG</source>
        <translation>neobvyklý druh JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>obrázek PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>obrázek GIF</translation>
    </message>
    <message>
        <source>a TIFF picture</source>
        <translation>obrázek TIFF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>obrázek WebP</translation>
    </message>
    <message>
        <source>a BMP picture</source>
        <translation>obrázek BMP</translation>
    </message>
    <message>
        <source>a HEIC picture</source>
        <translation>obrázek HEIC</translation>
    </message>
    <message>
        <source>an AVIF picture</source>
        <translation>obrázek AVIF</translation>
    </message>
    <message>
        <source>a picture in the %1 format</source>
        <translation>obrázek ve formátu %1</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>není to obyčejný soubor</translation>
    </message>
    <message>
        <source>there is no folder %1 in %2: the quiz will show no pictures at all; run the check in the folder the quiz is started from</source>
        <translation>v&#xa0;%2 není složka %1: kvíz neukáže žádný obrázek; spusťte kontrolu ve složce, ze které se kvíz spouští</translation>
    </message>
    <message>
        <source>%1 is %2, which the quiz cannot show: it will show the error “%3” instead; save the picture again as an ordinary JPEG in a picture program</source>
        <translation>%1 je %2, který kvíz nepodporuje: místo něj ukáže chybu „%3“; v&#xa0;programu na úpravu obrázků ho uložte znovu jako běžný JPEG</translation>
    </message>
    <message>
        <source>%1 could not be checked: there was not enough memory</source>
        <translation>%1 se nepodařilo zkontrolovat: nebylo dost paměti</translation>
    </message>
    <message>
        <source>%1 could not be checked</source>
        <translation>%1 se nepodařilo zkontrolovat</translation>
    </message>
    <message>
        <source>the folder %1 is misnamed: the quiz reads only %2; rename it</source>
        <translation>složka %1 má špatný název: kvíz čte jen %2; přejmenujte ji</translation>
    </message>
    <message numerus="yes">
        <source>FAILED: there is no folder %1, so the quiz will show none of the %n picture(s) it reads</source>
        <translation>
            <numerusform>CHYBA: složka %1 chybí, kvíz tedy neukáže %n obrázek, který čte</numerusform>
            <numerusform>CHYBA: složka %1 chybí, kvíz tedy neukáže žádný z&#xa0;%n obrázků, které čte</numerusform>
            <numerusform>CHYBA: složka %1 chybí, kvíz tedy neukáže žádný z&#xa0;%n obrázků, které čte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OK: the quiz will show all %n picture(s) it reads</source>
        <translation>
            <numerusform>V&#xa0;POŘÁDKU: kvíz ukáže %n obrázek, který čte</numerusform>
            <numerusform>V&#xa0;POŘÁDKU: kvíz ukáže všechny %n obrázky, které čte</numerusform>
            <numerusform>V&#xa0;POŘÁDKU: kvíz ukáže všech %n obrázků, které čte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>FAILED: the quiz will show an error instead of %1 of the %n picture(s) it reads</source>
        <translation>
            <numerusform>CHYBA: kvíz čte %n obrázek a&#xa0;místo něj (%1) ukáže chybu</numerusform>
            <numerusform>CHYBA: kvíz čte %n obrázky a&#xa0;místo %1 z&#xa0;nich ukáže chybu</numerusform>
            <numerusform>CHYBA: kvíz čte %n obrázků a&#xa0;místo %1 z&#xa0;nich ukáže chybu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s)</source>
        <translation>
            <numerusform>; %n varování</numerusform>
            <numerusform>; %n varování</numerusform>
            <numerusform>; %n varování</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n note(s)</source>
        <translation>
            <numerusform>; %n poznámka</numerusform>
            <numerusform>; %n poznámky</numerusform>
            <numerusform>; %n poznámek</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdný</translation>
    </message>
    <message>
        <source>in the themed edition (seedquiz)</source>
        <translation>ve vzhledu s&#xa0;pozadím (seedquiz)</translation>
    </message>
    <message>
        <source>in the plain edition (seedquiz-plain)</source>
        <translation>v&#xa0;jednoduchém vzhledu (seedquiz-plain)</translation>
    </message>
    <message>
        <source>replace it with a photograph prepared by seedquiz-photo</source>
        <translation>nahraďte ho fotografií připravenou programem seedquiz-photo</translation>
    </message>
    <message>
        <source>%1 is missing: the quiz will show the error “%2” instead; %3</source>
        <translation>%1 chybí: kvíz místo něj ukáže chybu „%2“; %3</translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 cannot be read (%2): the quiz will show an error instead of each of its %n picture(s); ask the computer administrator to let everyone read it</source>
        <translation>
            <numerusform>složka %1 je nečitelná (%2): kvíz místo jejího %n obrázku ukáže chybu; požádejte správce počítače, aby ji všem zpřístupnil ke čtení</numerusform>
            <numerusform>složka %1 je nečitelná (%2): kvíz místo každého z&#xa0;jejích %n obrázků ukáže chybu; požádejte správce počítače, aby ji všem zpřístupnil ke čtení</numerusform>
            <numerusform>složka %1 je nečitelná (%2): kvíz místo každého z&#xa0;jejích %n obrázků ukáže chybu; požádejte správce počítače, aby ji všem zpřístupnil ke čtení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 cannot be read (%2): the quiz will show an error instead of each of its %n picture(s); let everyone read it</source>
        <translation>
            <numerusform>složka %1 je nečitelná (%2): kvíz místo jejího %n obrázku ukáže chybu; povolte všem její čtení</numerusform>
            <numerusform>složka %1 je nečitelná (%2): kvíz místo každého z&#xa0;jejích %n obrázků ukáže chybu; povolte všem její čtení</numerusform>
            <numerusform>složka %1 je nečitelná (%2): kvíz místo každého z&#xa0;jejích %n obrázků ukáže chybu; povolte všem její čtení</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): the quiz will show the error “%3” instead; ask the computer administrator to let everyone read it, or %4</source>
        <translation>%1 je nečitelný (%2): kvíz místo něj ukáže chybu „%3“; %4, nebo požádejte správce počítače, aby ho všem zpřístupnil ke čtení</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): the quiz will show the error “%3” instead; let everyone read it, or %4</source>
        <translation>%1 je nečitelný (%2): kvíz místo něj ukáže chybu „%3“; %4, nebo povolte všem jeho čtení</translation>
    </message>
    <message>
        <source>%1 is an empty file (0 bytes): the quiz will show the error “%2” instead; %3</source>
        <translation>%1 je prázdný soubor (0&#xa0;bajtů): kvíz místo něj ukáže chybu „%2“; %3</translation>
    </message>
    <message>
        <source>%1 is %2, which the quiz cannot show: it will show the error “%3” instead; %4</source>
        <translation>%1 je %2, který kvíz nepodporuje: místo něj ukáže chybu „%3“; %4</translation>
    </message>
    <message>
        <source>%1 is %2, not a JPEG: the quiz will show the error “%3” instead; %4</source>
        <translation>%1 je %2, ne JPEG: kvíz místo něj ukáže chybu „%3“; %4</translation>
    </message>
    <message>
        <source>%1 is %2, not a JPEG: the quiz will show the error “%3” instead; try turning it into a JPEG with seedquiz-photo</source>
        <translation>%1 je %2, ne JPEG: kvíz místo něj ukáže chybu „%3“; zkuste ho převést na JPEG programem seedquiz-photo</translation>
    </message>
    <message>
        <source>%1 is not a picture: the quiz will show the error “%2” instead; %3</source>
        <translation>%1 není obrázek: kvíz místo něj ukáže chybu „%2“; %3</translation>
    </message>
    <message>
        <source>%1 is too large: the quiz will show the error “%2” instead; %3</source>
        <translation>%1 je příliš velký: kvíz místo něj ukáže chybu „%2“; %3</translation>
    </message>
    <message>
        <source>%1 is too large: the quiz will show the error “%2” instead; make it smaller in a picture program, or %3</source>
        <translation>%1 je příliš velký: kvíz místo něj ukáže chybu „%2“; %3, nebo ho zmenšete v&#xa0;programu na úpravu obrázků</translation>
    </message>
    <message>
        <source>seedquiz-photo makes it fit</source>
        <translation>seedquiz-photo ho upraví na velikost místa</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nepodporovaný</translation>
    </message>
    <message>
        <source>a JPEG that gives its height only after the picture data (a DNL marker)</source>
        <translation>JPEG s&#xa0;výškou udanou až za obrazovými daty (značkou DNL)</translation>
    </message>
    <message>
        <source>%1 is %2, not a JPEG: the quiz will show the error “%3” instead; seedquiz-photo turns it into a JPEG and saves it the right way round</source>
        <translation>%1 je %2, ne JPEG: kvíz místo něj ukáže chybu „%3“; seedquiz-photo ho převede na JPEG a&#xa0;uloží ve správné poloze</translation>
    </message>
    <message>
        <source>%1 is %2, not a JPEG: the quiz will show the error “%3” instead; seedquiz-photo turns it into a JPEG</source>
        <translation>%1 je %2, ne JPEG: kvíz místo něj ukáže chybu „%3“; seedquiz-photo ho převede na JPEG</translation>
    </message>
    <message>
        <source>%1 is %2, not a JPEG: the quiz will show the error “%3” instead, and seedquiz-photo cannot turn it into a JPEG either: %4</source>
        <translation>%1 je %2, ne JPEG: kvíz místo něj ukáže chybu „%3“ a&#xa0;ani seedquiz-photo ho na JPEG nepřevede: %4</translation>
    </message>
    <message>
        <source>%1 is too large: the quiz will show the error “%2” instead; seedquiz-photo makes it smaller</source>
        <translation>%1 je příliš velký: kvíz místo něj ukáže chybu „%2“; seedquiz-photo ho zmenší</translation>
    </message>
    <message>
        <source>%1 is too large: the quiz will show the error “%2” instead, and seedquiz-photo cannot take it either; make it smaller in a picture program</source>
        <translation>%1 je příliš velký: kvíz místo něj ukáže chybu „%2“ a&#xa0;ani seedquiz-photo ho nepřijme; zmenšete ho v&#xa0;programu na úpravu obrázků</translation>
    </message>
    <message>
        <source>%1 is damaged: the quiz will show the error “%2” and only the top part of the picture; %3</source>
        <translation>%1 je poškozený: kvíz ukáže chybu „%2“ a&#xa0;z&#xa0;obrázku jen horní část; %3</translation>
    </message>
    <message>
        <source>%1 is damaged: the quiz will show the error “%2” and only the top part of the picture; copy it again, or %3</source>
        <translation>%1 je poškozený: kvíz ukáže chybu „%2“ a&#xa0;z&#xa0;obrázku jen horní část; %3, nebo ho zkopírujte znovu</translation>
    </message>
    <message>
        <source>%1 is damaged: the quiz will show the error “%2” and nothing of the picture; %3</source>
        <translation>%1 je poškozený: kvíz ukáže chybu „%2“ a&#xa0;z&#xa0;obrázku nic; %3</translation>
    </message>
    <message>
        <source>%1 is damaged: the quiz will show the error “%2” and nothing of the picture; copy it again, or %3</source>
        <translation>%1 je poškozený: kvíz ukáže chybu „%2“ a&#xa0;z&#xa0;obrázku nic; %3, nebo ho zkopírujte znovu</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1&#xa0;×&#xa0;%2&#xa0;px</translation>
    </message>
    <message>
        <source>a HEIF picture</source>
        <translation>obrázek HEIF</translation>
    </message>
    <message>
        <source>add a photograph in its place (press Enter) or restore the drawing (Delete)</source>
        <translation>doplňte ho fotografií (stiskněte Enter), nebo obnovte kresbu (Delete)</translation>
    </message>
    <message>
        <source>add a photograph in its place, prepared by seedquiz-photo</source>
        <translation>doplňte ho fotografií připravenou programem seedquiz-photo</translation>
    </message>
    <message>
        <source>replace it with a photograph (press Enter) or restore the drawing (Delete)</source>
        <translation>nahraďte ho fotografií (stiskněte Enter), nebo obnovte kresbu (Delete)</translation>
    </message>
    <message>
        <source>a file of another kind</source>
        <translation>soubor jiného druhu</translation>
    </message>
    <message>
        <source>%1 is misnamed: the quiz never reads it, it reads %2, which is there already; delete %1, or replace %2 with it</source>
        <translation>%1 má špatný název: kvíz ho nikdy nepřečte, čte jen %2, a&#xa0;ten už existuje: %1 smažte, nebo jím %2 nahraďte</translation>
    </message>
    <message>
        <source>%1 is misnamed: the quiz never reads it, it reads %2; rename it in the file manager</source>
        <translation>%1 má špatný název: kvíz ho nikdy nepřečte, čte jen %2; přejmenujte ho ve správci souborů</translation>
    </message>
    <message>
        <source>%1 is misnamed: the quiz never reads it, it reads %2; rename it</source>
        <translation>%1 má špatný název: kvíz ho nikdy nepřečte, čte jen %2; přejmenujte ho</translation>
    </message>
    <message>
        <source>%1 is misnamed and is %3: the quiz never reads it, it reads %2, which is there already; delete %1 if it is not needed</source>
        <translation>%1 má špatný název a&#xa0;je to %3: kvíz ho nikdy nepřečte, čte jen %2, a&#xa0;ten už existuje; pokud %1 nepotřebujete, smažte ho</translation>
    </message>
    <message>
        <source>%1 is misnamed and is %3: the quiz never reads it, and renamed to %2 it would show an error; choose it as the photograph for %2 (press Enter there), then delete %1</source>
        <translation>%1 má špatný název a&#xa0;je to %3: kvíz ho nikdy nepřečte a&#xa0;ani přejmenovaný na %2 by ho neukázal; vyberte ho jako fotografii pro %2 (tam stiskněte Enter) a&#xa0;potom %1 smažte</translation>
    </message>
    <message>
        <source>%1 is misnamed and is %3: the quiz never reads it, and renamed to %2 it would show an error; prepare %2 from it with seedquiz-photo, then delete %1</source>
        <translation>%1 má špatný název a&#xa0;je to %3: kvíz ho nikdy nepřečte a&#xa0;ani přejmenovaný na %2 by ho neukázal; připravte z&#xa0;něj %2 programem seedquiz-photo a&#xa0;potom %1 smažte</translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 is missing: the quiz will show an error instead of each of its %n picture(s); copy it from the drawings, or add its pictures one by one</source>
        <translation>
            <numerusform>složka %1 chybí: kvíz místo jejího %n obrázku ukáže chybu; zkopírujte ji z&#xa0;kreseb, nebo její obrázek doplňte</numerusform>
            <numerusform>složka %1 chybí: kvíz místo každého z&#xa0;jejích %n obrázků ukáže chybu; zkopírujte ji z&#xa0;kreseb, nebo její obrázky doplňte jeden po druhém</numerusform>
            <numerusform>složka %1 chybí: kvíz místo každého z&#xa0;jejích %n obrázků ukáže chybu; zkopírujte ji z&#xa0;kreseb, nebo její obrázky doplňte jeden po druhém</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is missing, but %2 is there: rename it to %3 in the file manager</source>
        <translation>%1 chybí, ale je tu %2: přejmenujte ho ve správci souborů na %3</translation>
    </message>
    <message>
        <source>%1 is missing, but %2 is there: rename it to %3</source>
        <translation>%1 chybí, ale je tu %2: přejmenujte ho na %3</translation>
    </message>
    <message>
        <source>%1 is missing, and %2 beside it is %3, which the quiz cannot show even renamed: press Enter and choose %2 as the photograph for the place, then delete %2</source>
        <translation>%1 chybí a&#xa0;%2 vedle něj je %3, který kvíz neukáže ani přejmenovaný: stiskněte Enter, vyberte %2 jako fotografii pro toto místo a&#xa0;potom %2 smažte</translation>
    </message>
    <message>
        <source>%1 is missing, and %2 beside it is %3, which the quiz cannot show even renamed: prepare %1 from it with seedquiz-photo, then delete %2</source>
        <translation>%1 chybí a&#xa0;%2 vedle něj je %3, který kvíz neukáže ani přejmenovaný: připravte z&#xa0;něj %1 programem seedquiz-photo a&#xa0;potom %2 smažte</translation>
    </message>
    <message>
        <source>in the place of %1 there is a folder or another kind of file, not a picture: the quiz will show the error “%2” instead; first move it elsewhere in the file manager, then %3</source>
        <translation>na místě %1 je složka nebo jiný soubor než obrázek: kvíz místo něj ukáže chybu „%2“; nejdřív ho ve správci souborů přesuňte jinam, potom %3</translation>
    </message>
    <message>
        <source>in the place of %1 there is a folder or another kind of file, not a picture: the quiz will show the error “%2” instead; first move it elsewhere, then %3</source>
        <translation>na místě %1 je složka nebo jiný soubor než obrázek: kvíz místo něj ukáže chybu „%2“; nejdřív ho přesuňte jinam, potom %3</translation>
    </message>
    <message>
        <source>%1 is damaged: its data stops early, and the quiz will show the bottom %2 % of it grey; %3</source>
        <translation>%1 je poškozený: jeho data končí předčasně a&#xa0;kvíz ukáže spodních %2&#xa0;% obrázku šedě; %3</translation>
    </message>
    <message>
        <source>%1 is damaged: its data stops early, and the quiz will show the bottom %2 % of it grey; copy it again, or %3</source>
        <translation>%1 je poškozený: jeho data končí předčasně a&#xa0;kvíz ukáže spodních %2&#xa0;% obrázku šedě; %3, nebo ho zkopírujte znovu</translation>
    </message>
    <message>
        <source>%1 is damaged: the quiz will show part of it smeared or grey; %2</source>
        <translation>%1 je poškozený: kvíz ukáže část obrázku rozmazanou nebo šedou; %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the quiz will show part of it smeared or grey; copy it again, or %2</source>
        <translation>%1 je poškozený: kvíz ukáže část obrázku rozmazanou nebo šedou; %2, nebo ho zkopírujte znovu</translation>
    </message>
    <message>
        <source>%1 (%3) is a mere strip: %2 the quiz will draw it %4, a line at most, and the pupils will see nothing of it; use a photograph of the seed, not a strip</source>
        <translation>%1 (%3) je jen čára: %2 ho kvíz nakreslí %4, nanejvýš jako čáru, a&#xa0;žáci z&#xa0;něj nic neuvidí; použijte fotografii semínka, ne úzký pruh</translation>
    </message>
    <message>
        <source>%1 (%4) is cut off: only its middle %3 will be seen %2</source>
        <translation>%1 (%4) je oříznutý: %2 z&#xa0;něj bude vidět jen prostředek %3</translation>
    </message>
    <message>
        <source>%1 (%4) is cut off: only its top left corner %3 will be seen %2</source>
        <translation>%1 (%4) je oříznutý: %2 z&#xa0;něj bude vidět jen levý horní roh %3</translation>
    </message>
    <message>
        <source>%1 (%4) is cut off: only its middle %3 will be seen %2; %5</source>
        <translation>%1 (%4) je oříznutý: %2 z&#xa0;něj bude vidět jen prostředek %3; %5</translation>
    </message>
    <message>
        <source>%1 (%4) is cut off: only its top left corner %3 will be seen %2; %5</source>
        <translation>%1 (%4) je oříznutý: %2 z&#xa0;něj bude vidět jen levý horní roh %3; %5</translation>
    </message>
    <message>
        <source>replace it with a photograph (press Enter): it is made to fit</source>
        <translation>nahraďte ho fotografií (stiskněte Enter): upraví se na velikost místa</translation>
    </message>
    <message>
        <source>%1 (%3) is small %2, a slot of %4: the quiz never enlarges a picture; replace it with a larger photograph (press Enter)</source>
        <translation>%1 (%3) je pro místo malý: %2 má místo %4 a&#xa0;kvíz obrázky nikdy nezvětšuje; nahraďte ho větší fotografií (stiskněte Enter)</translation>
    </message>
    <message>
        <source>%1 (%3) is small %2, a slot of %4: the quiz never enlarges a picture; use a larger photograph</source>
        <translation>%1 (%3) je pro místo malý: %2 má místo %4 a&#xa0;kvíz obrázky nikdy nezvětšuje; použijte větší fotografii</translation>
    </message>
    <message>
        <source>%1 is rotated: the quiz will show it %2</source>
        <translation>%1 je otočený: kvíz ho ukáže %2</translation>
    </message>
    <message>
        <source>%1 is rotated: the quiz will show it %2; replace it with the same photograph (press Enter): it is saved the right way round</source>
        <translation>%1 je otočený: kvíz ho ukáže %2; nahraďte ho stejnou fotografií (stiskněte Enter): uloží se ve správné poloze</translation>
    </message>
    <message>
        <source>%1 is rotated: the quiz will show it %2; seedquiz-photo saves it the right way round</source>
        <translation>%1 je otočený: kvíz ho ukáže %2; seedquiz-photo ho uloží ve správné poloze</translation>
    </message>
    <message>
        <source>%1 is slow: it is very large (%2), and each question that shows it will make the pupils wait a moment</source>
        <translation>%1 je pomalý: je velmi velký (%2) a&#xa0;žáci u&#xa0;každé otázky, která ho ukazuje, chvíli počkají</translation>
    </message>
    <message>
        <source>%1 is slow: it is very large (%2), and each question that shows it will make the pupils wait a moment; replace it with a photograph (press Enter): it is made smaller</source>
        <translation>%1 je pomalý: je velmi velký (%2) a&#xa0;žáci u&#xa0;každé otázky, která ho ukazuje, chvíli počkají; nahraďte ho fotografií (stiskněte Enter): zmenší se</translation>
    </message>
    <message>
        <source>%1 is slow: it is very large (%2), and each question that shows it will make the pupils wait a moment; seedquiz-photo makes it smaller</source>
        <translation>%1 je pomalý: je velmi velký (%2) a&#xa0;žáci u&#xa0;každé otázky, která ho ukazuje, chvíli počkají; seedquiz-photo ho zmenší</translation>
    </message>
    <message>
        <source>%1 is never read: it is not one of the names the quiz reads; move it out of the folder %2 if it is not needed</source>
        <translation>%1 je nečtený: kvíz soubor s&#xa0;takovým názvem nikdy nečte; pokud ho nepotřebujete, přesuňte ho ze složky %2 pryč</translation>
    </message>
    <message>
        <source>a line</source>
        <translation>čára</translation>
    </message>
</context>
<context>
    <name>FileWriteText</name>
    <message>
        <source>writing there is not allowed</source>
        <translation>do této složky nemáte právo zapisovat</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>disk je jen pro čtení</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <translation>složka neexistuje</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>už existuje složka se stejným názvem</translation>
    </message>
    <message>
        <source>a file of that name is there already</source>
        <translation>soubor s&#xa0;tímto názvem už existuje</translation>
    </message>
    <message>
        <source>the name cannot be written on this disk</source>
        <translation>takový název tento disk nedovoluje</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>nebylo dost paměti</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>zápis na disk se nezdařil</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>systém zápis odmítl</translation>
    </message>
</context>
<context>
    <name>HeifText</name>
    <message>
        <source>%1 (a photograph in %2 format) is damaged or was not copied whole; copy it from the phone again</source>
        <translation>soubor %1 (fotografie ve formátu %2) je poškozený nebo se nezkopíroval celý; zkopírujte ho z&#xa0;telefonu znovu</translation>
    </message>
    <message>
        <source>%1 is a photograph in %2 format, which this computer cannot read: %3</source>
        <translation>%1 je fotografie ve formátu %2, který tento počítač neumí přečíst: %3</translation>
    </message>
    <message>
        <source>there was not enough memory to read %1</source>
        <translation>na přečtení %1 nebylo dost paměti</translation>
    </message>
    <message>
        <source>save it as a JPEG in the program that made it, and set the phone&apos;s camera to &quot;Most Compatible&quot; (on an iPhone: Settings, Camera, Formats) so that it takes JPEG photographs</source>
        <translation>uložte ji jako JPEG v&#xa0;programu, který ji vytvořil, a&#xa0;v&#xa0;telefonu nastavte fotoaparát na „Nejkompatibilnější“ (na iPhonu: Nastavení, Fotoaparát, Formáty), aby fotil do JPEG</translation>
    </message>
    <message>
        <source>save it as a JPEG in the program that made it</source>
        <translation>uložte ji jako JPEG v&#xa0;programu, který ji vytvořil</translation>
    </message>
    <message>
        <source>%1 is a sequence of moving pictures in %2 format, not a single photograph; save one picture of it as a JPEG in the program that made it</source>
        <translation>%1 je sled pohyblivých obrázků ve formátu %2, ne jedna fotografie; uložte jeden z&#xa0;nich jako JPEG v&#xa0;programu, který ho vytvořil</translation>
    </message>
    <message>
        <source>uncompressed</source>
        <translation>bez komprese</translation>
    </message>
    <message>
        <source>%1 is a photograph in %2 format whose picture is coded as %3, and this computer has no decoder for %3: %4</source>
        <translation>%1 je fotografie ve formátu %2 s&#xa0;obrazem v&#xa0;kódování %3 a&#xa0;tento počítač kodek %3 nemá: %4</translation>
    </message>
    <message>
        <source>%1 is too large to be prepared as a photograph (%2 × %3 px)</source>
        <translation>%1 je příliš velký, než aby šel připravit jako fotografie (%2&#xa0;×&#xa0;%3&#xa0;px); zmenšete ho v&#xa0;programu na úpravu obrázků</translation>
    </message>
</context>
<context>
    <name>OwnSetText</name>
    <message>
        <source>your own set could not be moved to %1</source>
        <translation>vlastní sadu se nepodařilo přesunout do&#xa0;%1</translation>
    </message>
    <message>
        <source>your own set could not be moved to the trash</source>
        <translation>vlastní sadu se nepodařilo přesunout do koše</translation>
    </message>
    <message>
        <source>the set could not be copied into %1: %2</source>
        <translation>sadu se nepodařilo zkopírovat do&#xa0;%1: %2</translation>
    </message>
    <message>
        <source>the copy in %1 could not be moved to the trash</source>
        <translation>kopii v&#xa0;%1 se nepodařilo přesunout do koše</translation>
    </message>
    <message>
        <source>your former set could not be put back in %1</source>
        <translation>dřívější sadu se nepodařilo vrátit do&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>PhotoMain</name>
    <message>
        <source>there is no seed %1; seeds are numbered 0 to 38</source>
        <translation>semínko %1 neexistuje; semínka mají čísla 0 až 38</translation>
    </message>
    <message>
        <source>there is no slot %1; the slots are 1 to 4</source>
        <translation>místo %1 neexistuje; místa jsou 1 až 4</translation>
    </message>
    <message>
        <source>seed %1 (%2) has no picture of its own in slot %3: the quiz shows %4 there, which stands in for several seeds</source>
        <translation>semínko %1 (%2) nemá na místě %3 vlastní obrázek: kvíz tam ukazuje zástupný obrázek %4, společný více semínkům</translation>
    </message>
    <message>
        <source>there is no folder %1 in %2; run seedquiz-photo in the folder the quiz is started from</source>
        <translation>v&#xa0;%2 není složka %1; spusťte seedquiz-photo ve složce, ze které se spouští kvíz</translation>
    </message>
    <message>
        <source>%1 is there already; give --force to replace it</source>
        <translation>%1 už existuje; chcete-li ho nahradit, přidejte --force</translation>
    </message>
    <message>
        <source>give the seed, the slot and the photograph</source>
        <translation>zadejte semínko, místo a&#xa0;fotografii</translation>
    </message>
    <message>
        <source>give the slot and the photograph after the seed</source>
        <translation>za semínkem zadejte ještě místo a&#xa0;fotografii</translation>
    </message>
    <message>
        <source>give the photograph after the seed and the slot</source>
        <translation>za semínkem a&#xa0;místem zadejte ještě fotografii</translation>
    </message>
    <message>
        <source>give the seed, the slot and one photograph, not also %1</source>
        <translation>zadejte semínko, místo a&#xa0;jednu fotografii, ne ještě %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>, turned the right way as the camera had marked it</source>
        <translation>, otočený do správné polohy, jak to fotoaparát označil</translation>
    </message>
    <message>
        <source>the quiz will show %1 as it should</source>
        <translation>kvíz ukáže %1 tak, jak má</translation>
    </message>
    <message>
        <source>, kept at its own size: a photograph is never enlarged</source>
        <translation>, ponechaný ve vlastní velikosti: fotografie se nikdy nezvětšuje</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>složka %1 neexistuje</translation>
    </message>
    <message>
        <source>%1 left: %2</source>
        <translation>%1 zůstává stranou: %2</translation>
    </message>
    <message>
        <source>left: %1</source>
        <translation>zůstává stranou: %1</translation>
    </message>
    <message>
        <source>it could not be prepared</source>
        <translation>nepodařilo se ji připravit</translation>
    </message>
    <message>
        <source>nothing was changed: cannot write %1: %2</source>
        <translation>nic se nezměnilo: %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>nothing was changed: cannot write the pictures: %1</source>
        <translation>nic se nezměnilo: obrázky nelze zapsat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photograph(s) placed, </source>
        <translation>
            <numerusform>na místo přišla %n fotografie, </numerusform>
            <numerusform>na místo přišly %n fotografie, </numerusform>
            <numerusform>na místo přišlo %n fotografií, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) left</source>
        <translation>
            <numerusform>%n soubor zůstal stranou</numerusform>
            <numerusform>%n soubory zůstaly stranou</numerusform>
            <numerusform>%n souborů zůstalo stranou</numerusform>
        </translation>
    </message>
    <message>
        <source>give either --folder FOLDER or the seed, the slot and the photograph, not both</source>
        <translation>zadejte buď --folder SLOŽKA, nebo semínko, místo a&#xa0;fotografii, ne obojí</translation>
    </message>
    <message>
        <source>--folder needs the folder of the photographs</source>
        <translation>za --folder chybí složka s&#xa0;fotografiemi</translation>
    </message>
    <message>
        <source>Usage: seedquiz-photo [--force] SEED SLOT PHOTO
       seedquiz-photo [--force] --folder FOLDER

Prepares the photograph PHOTO (JPEG, HEIC, AVIF, PNG, TIFF, WebP or another format
this computer reads) as picture SLOT (1 to 4) of seed number SEED (0 to 38): turns it
upright as the camera marked it, makes it smaller (for slot 3 to fit 460 × 260 px
whole, for the others to twice the largest size the slot is drawn at; a smaller
photograph keeps its own size, as it would only blur), saves it as a JPEG under the
exact name the quiz reads, and checks the result as seedquiz-check does.

It writes into the folder obr in the working folder, the folder the quiz reads when
it is started here: slot 1 is obr/0/SEED.jpg, slot 2 obr/1/SEED.jpg, slot 3
obr/2/SEED.jpg, slot 4 obr/3/SEED.jpg. Slots that show a placeholder shared by
several seeds (obr/neni.jpg, obr/neni2.jpg) are refused.

With --folder, every photograph in FOLDER and its subfolders goes where its name
says: 5-1.jpg or 05_1.heic to slot 1 of seed 5, 1.jpg in a folder named by its seed
(5, or Cizrna beraní) to slot 1 of that seed; photographs named by the seed&apos;s Czech
name, with or without diacritics and with a number or other words after it
(Cizrna beraní 2.jpg, cizrna-berani_3.HEIC), or in its folder, fill the seed&apos;s own
slots in name order. Each placement is listed, and each file left with the reason
(a name that could mean several seeds names them). The photographs are all written
or, when one cannot be written, none.

  --folder FOLDER  places every photograph of FOLDER as its name says
  --force          replaces a picture that is already there (without it, nothing is
                   replaced)
  --help           shows this help

Exit status:
  0  the pictures are written and the quiz can show them (warnings, if any, are
     listed)
  1  a photograph cannot be read, the picture is there already, it cannot be
     written, or a file of the folder was left
  2  wrong usage, or a seed and slot without a picture of their own
</source>
        <translation>Použití: seedquiz-photo [--force] SEMÍNKO MÍSTO FOTOGRAFIE
       seedquiz-photo [--force] --folder SLOŽKA

Připraví FOTOGRAFII (JPEG, HEIC, AVIF, PNG, TIFF, WebP nebo jiný formát, který tento
počítač umí přečíst) jako obrázek na MÍSTO (1 až 4) semínka číslo SEMÍNKO (0 až 38):
otočí ji do správné polohy, jak ji fotoaparát označil, zmenší ji (pro místo 3 tak, aby
se celá vešla do 460&#xa0;×&#xa0;260&#xa0;px, pro ostatní na dvojnásobek největší velikosti, v&#xa0;jaké se
místo kreslí; menší fotografie zůstane ve své velikosti, zvětšení by ji jen rozmazalo),
uloží ji jako JPEG přesně pod názvem, který kvíz čte, a&#xa0;výsledek zkontroluje jako
seedquiz-check.

Zapisuje do složky obr v&#xa0;pracovní složce, tedy do složky, kterou kvíz čte, když se
spustí tady: místo 1 je obr/0/SEMÍNKO.jpg, místo 2 obr/1/SEMÍNKO.jpg, místo 3
obr/2/SEMÍNKO.jpg, místo 4 obr/3/SEMÍNKO.jpg. Místa, kde se ukazuje zástupný obrázek
společný více semínkům (obr/neni.jpg, obr/neni2.jpg), odmítne.

S&#xa0;--folder dá každou fotografii ze SLOŽKY a&#xa0;jejích podsložek tam, kam říká její název:
5-1.jpg nebo 05_1.heic na místo 1 semínka 5, 1.jpg ve složce pojmenované podle semínka
(5 nebo Cizrna beraní) na místo 1 toho semínka; fotografie pojmenované českým názvem
semínka, s&#xa0;diakritikou i&#xa0;bez ní a&#xa0;s&#xa0;číslem nebo dalšími slovy za ním (Cizrna beraní
2.jpg, cizrna-berani_3.HEIC), nebo ve složce semínka zaplní vlastní místa semínka
podle pořadí názvů. Vypíše každé umístění a&#xa0;každý soubor, který zůstal stranou,
i&#xa0;s&#xa0;důvodem (u&#xa0;názvu, který může znamenat více semínek, je jmenuje). Zapíše všechny
fotografie, nebo když některou zapsat nelze, žádnou.

  --folder SLOŽKA  umístí každou fotografii ze SLOŽKY podle jejího názvu
  --force          nahradí obrázek, který už existuje (bez toho se nic nenahrazuje)
  --help           vypíše tuto nápovědu

Návratový kód:
  0  obrázky jsou zapsané a&#xa0;kvíz je ukáže (případná varování jsou vypsaná)
  1  fotografii nelze přečíst, obrázek už existuje, nelze ho zapsat, nebo soubor
     ze složky zůstal stranou
  2  chybné použití, nebo semínko a&#xa0;místo bez vlastního obrázku
</translation>
    </message>
    <message>
        <source>%1 written for slot %2 of seed %3 (%4): %5 × %6 px from a photograph of %7 × %8 px</source>
        <translation>%1 je zapsaný pro místo %2 semínka %3 (%4): %5&#xa0;×&#xa0;%6&#xa0;px z&#xa0;fotografie %7&#xa0;×&#xa0;%8&#xa0;px</translation>
    </message>
    <message>
        <source>seed %1 (%2) has no picture of its own in slot %3: the quiz shows %4 there, which stands in for several seeds; a photograph for all of them goes in the picture workspace (seedquiz-pictures), on that placeholder</source>
        <translation>semínko %1 (%2) nemá na místě %3 vlastní obrázek: kvíz tam ukazuje zástupný obrázek %4, společný více semínkům; fotografii pro všechna z&#xa0;nich vložíte na tento zástupný obrázek v&#xa0;programu Obrázky pro seedquiz (seedquiz-pictures)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PhotoText</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a picture this computer can read (it reads %2)</source>
        <translation>%1 není obrázek, který tento počítač umí přečíst (umí %2)</translation>
    </message>
    <message>
        <source>%1 is an empty file (0 bytes); copy it from the camera again</source>
        <translation>%1 je prázdný soubor (0&#xa0;bajtů); zkopírujte ho z&#xa0;fotoaparátu znovu</translation>
    </message>
    <message>
        <source>%1 is incomplete or damaged; copy it from the camera again</source>
        <translation>%1 je poškozený (třeba se nezkopíroval celý); zkopírujte ho z&#xa0;fotoaparátu znovu</translation>
    </message>
    <message>
        <source>%1 is %2, which seedquiz-photo cannot read either; save it as an ordinary JPEG in a picture program first</source>
        <translation>%1 je %2, který neumí přečíst ani seedquiz-photo; nejdřív ho v&#xa0;programu na úpravu obrázků uložte jako běžný JPEG</translation>
    </message>
    <message>
        <source>%1 is %2 that this computer cannot read: it is damaged, or its kind is not known here; open it in a picture program and save it as a JPEG</source>
        <translation>%1 je %2, který tento počítač neumí přečíst: je poškozený, nebo tu jeho druh není známý; otevřete ho v&#xa0;programu na úpravu obrázků a&#xa0;uložte jako JPEG</translation>
    </message>
    <message>
        <source>%1 is too large for a photograph (more than %2 MB)</source>
        <translation>%1 je na fotografii příliš velký (víc než %2&#xa0;MB)</translation>
    </message>
    <message>
        <source>there is no photograph %1</source>
        <translation>fotografie %1 neexistuje</translation>
    </message>
    <message>
        <source>you may not read %1: copy it to this computer first (to the desktop, say), or ask whoever owns it to let you read it</source>
        <translation>%1 nemáte právo číst: nejdřív si ho zkopírujte do počítače (třeba na plochu), nebo požádejte jeho vlastníka, aby vám čtení povolil</translation>
    </message>
    <message>
        <source>%1 is a folder, not a photograph</source>
        <translation>%1 je složka, ne fotografie</translation>
    </message>
    <message>
        <source>%1 is not a photograph but another kind of file</source>
        <translation>%1 není fotografie, ale jiný druh souboru</translation>
    </message>
    <message>
        <source>%1 is too large to be prepared as a photograph; make it smaller in a picture program first</source>
        <translation>%1 je příliš velký, než aby šel připravit jako fotografie; nejdřív ho zmenšete v&#xa0;programu na úpravu obrázků</translation>
    </message>
    <message>
        <source>%1 is too large to be prepared as a photograph (%2 × %3 px, %4 million pixels); make it smaller in a picture program first</source>
        <translation>%1 je příliš velký, než aby šel připravit jako fotografie (%2&#xa0;×&#xa0;%3&#xa0;px, %4&#xa0;milionů pixelů); nejdřív ho zmenšete v&#xa0;programu na úpravu obrázků</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 px) is a mere strip: prepared for slot %4 it would be %5 × %6 px, and the quiz would show it as a line at most; choose a photograph of the seed</source>
        <translation>%1 (%2&#xa0;×&#xa0;%3&#xa0;px) je jen úzký pruh: připravený pro místo %4 by měl %5&#xa0;×&#xa0;%6&#xa0;px a&#xa0;kvíz by ho ukázal nanejvýš jako čáru; vyberte fotografii semínka</translation>
    </message>
</context>
<context>
    <name>SetSummaryText</name>
    <message numerus="yes">
        <source>%n of %1 pictures are your photograph(s)</source>
        <translation>
            <numerusform>Vaše fotografie: %n ze %1 obrázků</numerusform>
            <numerusform>Vaše fotografie: %n ze %1 obrázků</numerusform>
            <numerusform>Vaše fotografie: %n ze %1 obrázků</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pictures: %1 of %2…</source>
        <translation>Kontrolují se obrázky: %1 (celkem %2)…</translation>
    </message>
    <message numerus="yes">
        <source>All %n picture(s) can be shown</source>
        <translation>
            <numerusform>Kvíz ukáže %n obrázek</numerusform>
            <numerusform>Kvíz ukáže všechny %n obrázky</numerusform>
            <numerusform>Kvíz ukáže všech %n obrázků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) cannot be shown</source>
        <translation>
            <numerusform>%n obrázek nelze ukázat</numerusform>
            <numerusform>%n obrázky nelze ukázat</numerusform>
            <numerusform>%n obrázků nelze ukázat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n warning(s)</source>
        <translation>
            <numerusform>, %n varování</numerusform>
            <numerusform>, %n varování</numerusform>
            <numerusform>, %n varování</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: file %2</source>
        <translation>%1: soubor %2</translation>
    </message>
    <message numerus="yes">
        <source>, shared by %n seed(s)</source>
        <translation>
            <numerusform>, sdílí ho %n semínko</numerusform>
            <numerusform>, sdílí ho %n semínka</numerusform>
            <numerusform>, sdílí ho %n semínek</numerusform>
        </translation>
    </message>
    <message>
        <source>Being checked…</source>
        <translation>Kontroluje se…</translation>
    </message>
    <message>
        <source>The quiz shows it as it should.</source>
        <translation>Kvíz ho ukáže, jak má.</translation>
    </message>
</context>
<context>
    <name>SetText</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <translation>%1 nelze zkopírovat do %2</translation>
    </message>
    <message>
        <source>there is a folder %1 already</source>
        <translation>složka %1 už existuje</translation>
    </message>
</context>
<context>
    <name>SlotSpeechText</name>
    <message>
        <source>Slot 1: a close photograph, for example a handful of seeds on a dish.</source>
        <translation>Místo 1: fotografie zblízka, třeba hrst semínek na misce.</translation>
    </message>
    <message>
        <source>Slot 2: a second close photograph, for example two seeds with a scale.</source>
        <translation>Místo 2: druhá fotografie zblízka, třeba dvě semínka s&#xa0;měřítkem.</translation>
    </message>
    <message>
        <source>Slot 3: a wide picture, for example a row of seeds.</source>
        <translation>Místo 3: obrázek na šířku, třeba řada semínek.</translation>
    </message>
    <message>
        <source>Slot 4: a tall picture, for example the seed from the top, from the side and cut.</source>
        <translation>Místo 4: obrázek na výšku, třeba semínko shora, z&#xa0;boku a&#xa0;v&#xa0;řezu.</translation>
    </message>
    <message>
        <source>its left part</source>
        <translation>jeho levou část</translation>
    </message>
    <message>
        <source>its right part</source>
        <translation>jeho pravou část</translation>
    </message>
    <message>
        <source>its top</source>
        <translation>jeho horní část</translation>
    </message>
    <message>
        <source>its bottom</source>
        <translation>jeho dolní část</translation>
    </message>
    <message>
        <source>part of it</source>
        <translation>jeho část</translation>
    </message>
    <message>
        <source>being checked</source>
        <translation>kontroluje se</translation>
    </message>
    <message>
        <source>can be shown</source>
        <translation>v&#xa0;pořádku</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>kresba</translation>
    </message>
    <message>
        <source>photograph</source>
        <translation>fotografie</translation>
    </message>
    <message>
        <source>%1. %2, slot %3: %4</source>
        <translation>%1. %2, místo %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>, shared by %n seed(s)</source>
        <translation>
            <numerusform>, sdílí ho %n semínko</numerusform>
            <numerusform>, sdílí ho %n semínka</numerusform>
            <numerusform>, sdílí ho %n semínek</numerusform>
        </translation>
    </message>
    <message>
        <source>It is drawn %1 × %2 px in the themed edition.</source>
        <translation>Ve vzhledu s&#xa0;pozadím se kreslí v&#xa0;rozměru %1&#xa0;×&#xa0;%2&#xa0;px.</translation>
    </message>
    <message>
        <source>The themed edition hides %1 (about %2 %): keep the seeds out of it.</source>
        <translation>Vzhled s&#xa0;pozadím zakryje %1 (asi %2&#xa0;%): semínka tam nedávejte.</translation>
    </message>
</context>
<context>
    <name>TImportPlaces</name>
    <message>
        <source>Place the photographs</source>
        <translation>Umístit fotografie</translation>
    </message>
    <message numerus="yes">
        <source>%n photograph(s) go straight to their place. Choose the seed and slot of these, or leave them out:</source>
        <translation>
            <numerusform>%n fotografie přijde rovnou na své místo. U&#xa0;ostatních vyberte semínko a&#xa0;místo, nebo je vynechte:</numerusform>
            <numerusform>%n fotografie přijdou rovnou na své místo. U&#xa0;ostatních vyberte semínko a&#xa0;místo, nebo je vynechte:</numerusform>
            <numerusform>%n fotografií přijde rovnou na své místo. U&#xa0;ostatních vyberte semínko a&#xa0;místo, nebo je vynechte:</numerusform>
        </translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semínko</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>leave out</source>
        <translation>vynechat</translation>
    </message>
    <message>
        <source>Seed for %1</source>
        <translation>Semínko pro %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>místo %1</translation>
    </message>
    <message>
        <source>Slot for %1</source>
        <translation>Místo pro %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Přidat</translation>
    </message>
</context>
<context>
    <name>TImportPlan</name>
    <message>
        <source>another photograph takes the same place</source>
        <translation>na stejné místo patří jiná fotografie</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>not a photograph</source>
        <translation>není to fotografie</translation>
    </message>
    <message>
        <source>its name says no seed</source>
        <translation>z&#xa0;názvu není poznat semínko</translation>
    </message>
    <message>
        <source>every slot is taken</source>
        <translation>všechna místa jsou obsazená</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>vynechali jste ji</translation>
    </message>
    <message>
        <source>its name could mean %1</source>
        <translation>název může znamenat %1</translation>
    </message>
    <message numerus="yes">
        <source>more photographs of the seed than its %n own place(s)</source>
        <translation>
            <numerusform>víc fotografií semínka, než má vlastních míst (%n)</numerusform>
            <numerusform>víc fotografií semínka, než má vlastních míst (%n)</numerusform>
            <numerusform>víc fotografií semínka, než má vlastních míst (%n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPhotoChooser</name>
    <message>
        <source>Photographs (%1)</source>
        <translation>Fotografie (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>No photograph chosen</source>
        <translation>Není vybraná žádná fotografie</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Načítá se…</translation>
    </message>
    <message>
        <source>This file cannot be read as a photograph.</source>
        <translation>Tento soubor se nepodařilo přečíst jako fotografii.</translation>
    </message>
</context>
<context>
    <name>TSetDocument</name>
    <message numerus="yes">
        <source>%1 is a placeholder that %n seed(s) show: %2.</source>
        <translation>
            <numerusform>%1 je zástupný obrázek, který ukazuje %n semínko: %2.</numerusform>
            <numerusform>%1 je zástupný obrázek, který ukazují %n semínka: %2.</numerusform>
            <numerusform>%1 je zástupný obrázek, který ukazuje %n semínek: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your photograph will stand for all of them. Replace it?</source>
        <translation>Vaše fotografie se ukáže u&#xa0;všech. Nahradit ho?</translation>
    </message>
    <message>
        <source>Replace a shared placeholder</source>
        <translation>Nahradit společný zástupný obrázek</translation>
    </message>
    <message>
        <source>Replace for all</source>
        <translation>Nahradit u&#xa0;všech</translation>
    </message>
    <message>
        <source>%1 it is enlarged to %2 × %3 px and looks blurred</source>
        <translation>%1 se zvětší na %2&#xa0;×&#xa0;%3&#xa0;px a&#xa0;bude rozmazaná</translation>
    </message>
    <message>
        <source>%1 it fills %2 × %3 px of the slot&apos;s %4 × %5 px, black around it</source>
        <translation>%1 zabere %2&#xa0;×&#xa0;%3&#xa0;px z&#xa0;%4&#xa0;×&#xa0;%5&#xa0;px místa a&#xa0;kolem zůstane černý okraj</translation>
    </message>
    <message>
        <source>Nothing was changed: the placeholder stays for all its seeds.</source>
        <translation>Nic se nezměnilo: zástupný obrázek zůstává u&#xa0;všech jeho semínek.</translation>
    </message>
    <message>
        <source>Preparing %1…</source>
        <translation>Připravuje se %1…</translation>
    </message>
    <message>
        <source>Nothing was changed: %1</source>
        <translation>Nic se nezměnilo: %1</translation>
    </message>
    <message>
        <source>The photograph is only %1 × %2 px, smaller than the slot: %3. Use it anyway?</source>
        <translation>Fotografie má jen %1&#xa0;×&#xa0;%2&#xa0;px, je menší než místo: %3. Přesto ji použít?</translation>
    </message>
    <message>
        <source>A small photograph</source>
        <translation>Malá fotografie</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Nothing was changed: the small photograph was not used.</source>
        <translation>Nic se nezměnilo: malá fotografie se nepoužila.</translation>
    </message>
    <message>
        <source>%1 from %2 (%3 × %4 px)</source>
        <translation>nahrazení obrázku: %1 – fotografie %2 (%3&#xa0;×&#xa0;%4&#xa0;px)</translation>
    </message>
    <message>
        <source>Done: %1. The replaced file is in the trash; Undo (Ctrl+Z) takes the change back.</source>
        <translation>Hotovo: %1. Nahrazený soubor je v&#xa0;koši; Zpět (Ctrl+Z) změnu vrátí.</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands in for %n seed(s) without a picture of their own, and all of them now show it.</source>
        <translation>
            <numerusform>%1 zastupuje chybějící obrázek u&#xa0;%n semínka, které ho teď ukazuje.</numerusform>
            <numerusform>%1 zastupuje chybějící obrázek u&#xa0;%n semínek a&#xa0;všechna ho teď ukazují.</numerusform>
            <numerusform>%1 zastupuje chybějící obrázek u&#xa0;%n semínek a&#xa0;všechna ho teď ukazují.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is smaller than the slot: %1.</source>
        <translation>Je menší než místo: %1.</translation>
    </message>
    <message>
        <source>There is no bundled drawing of %1 on this computer, so it was left as it is.</source>
        <translation>Dodaná kresba %1 na tomto počítači není, a&#xa0;proto soubor zůstal, jak byl.</translation>
    </message>
    <message>
        <source>%1 is the bundled drawing already.</source>
        <translation>%1 už je dodaná kresba.</translation>
    </message>
    <message>
        <source>%1: the bundled drawing</source>
        <translation>obnovení kresby: %1</translation>
    </message>
    <message>
        <source>Nothing was changed: the placeholders stay for all their seeds.</source>
        <translation>Nic se nezměnilo: zástupné obrázky zůstávají u&#xa0;všech jejich semínek.</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n photograph(s)…</source>
        <translation>
            <numerusform>Připravuje se %n fotografie…</numerusform>
            <numerusform>Připravují se %n fotografie…</numerusform>
            <numerusform>Připravuje se %n fotografií…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>another photograph takes the same file</source>
        <translation>stejný soubor už zabírá jiná fotografie</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source> (small: %1 × %2 px)</source>
        <translation> (malá: %1&#xa0;×&#xa0;%2&#xa0;px)</translation>
    </message>
    <message numerus="yes">
        <source>%n photograph(s) placed</source>
        <translation>
            <numerusform>Na místo přišla %n fotografie</numerusform>
            <numerusform>Na místo přišly %n fotografie</numerusform>
            <numerusform>Na místo přišlo %n fotografií</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) left: %1.</source>
        <translation>
            <numerusform>Zůstal %n soubor: %1.</numerusform>
            <numerusform>Zůstaly %n soubory: %1.</numerusform>
            <numerusform>Zůstalo %n souborů: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nic se nezměnilo.</translation>
    </message>
    <message numerus="yes">
        <source>%n photograph(s) imported</source>
        <translation>
            <numerusform>přidání %n fotografie</numerusform>
            <numerusform>přidání %n fotografií</numerusform>
            <numerusform>přidání %n fotografií</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) takes the whole import back.</source>
        <translation>Zpět (Ctrl+Z) vrátí celé přidání najednou.</translation>
    </message>
    <message>
        <source>Undone: %1. The files are back as they were.</source>
        <translation>Vráceno zpět: %1. Soubory jsou zase takové, jaké byly.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Znovu provedeno: %1.</translation>
    </message>
    <message>
        <source>Your own picture set</source>
        <translation>Vaše vlastní sada obrázků</translation>
    </message>
    <message>
        <source>The bundled drawings are not installed on this computer, so there is nothing to begin your own set from.</source>
        <translation>Dodané kresby nejsou na tomto počítači nainstalované, takže není z&#xa0;čeho vlastní sadu začít.</translation>
    </message>
    <message>
        <source>Open a set you already have (a folder that holds obr), for example on a USB stick.</source>
        <translation>Otevřete sadu, kterou už máte (složku, ve které je obr), třeba na flash disku.</translation>
    </message>
    <message>
        <source>&amp;Open another set…</source>
        <translation>&amp;Otevřít jinou sadu…</translation>
    </message>
    <message>
        <source>You have a picture set of your own already, in %1.</source>
        <translation>Vlastní sadu obrázků už máte, ve složce %1.</translation>
    </message>
    <message>
        <source>Open it, or another set?</source>
        <translation>Otevřít ji, nebo jinou sadu?</translation>
    </message>
    <message>
        <source>Open &amp;your set</source>
        <translation>Otevřít &amp;vlastní sadu</translation>
    </message>
    <message>
        <source>You do not have a picture set of your own yet.</source>
        <translation>Zatím nemáte vlastní sadu obrázků.</translation>
    </message>
    <message>
        <source>Begin with a copy of the bundled drawings? You then replace them one by one with photographs of your own seed samples.

Your set will be kept in %1, where the quiz started from the Start menu finds it.</source>
        <translation>Začít kopií dodaných kreseb? Pak je jednu po druhé nahradíte fotografiemi vašich vlastních semínek.

Vaše sada bude uložená ve složce %1, kde ji najde kvíz spuštěný z&#xa0;nabídky Start.</translation>
    </message>
    <message>
        <source>Begin with a copy of the bundled drawings? You then replace them one by one with photographs of your own seed samples.

Your set will be kept in %1, where the quiz started from the application menu finds it.</source>
        <translation>Začít kopií dodaných kreseb? Pak je jednu po druhé nahradíte fotografiemi vašich vlastních semínek.

Vaše sada bude uložená ve složce %1, kde ji najde kvíz spuštěný z&#xa0;nabídky aplikací.</translation>
    </message>
    <message>
        <source>&amp;Begin from the drawings</source>
        <translation>&amp;Začít z&#xa0;kreseb</translation>
    </message>
    <message>
        <source>No set is open. &quot;Begin again from the drawings…&quot; in the Set menu offers it again.</source>
        <translation>Žádná sada není otevřená. Položka „Začít znovu z&#xa0;kreseb…“ v&#xa0;nabídce Sada vám nabídku zopakuje.</translation>
    </message>
    <message>
        <source>The bundled drawings are not installed on this computer.</source>
        <translation>Dodané kresby nejsou na tomto počítači nainstalované.</translation>
    </message>
    <message>
        <source>Your own set is ready in %1, a copy of the bundled drawings. Replace any picture with a photograph: select it and press Enter, or drag a photograph onto it.</source>
        <translation>Vaše vlastní sada je připravena ve složce %1 jako kopie dodaných kreseb. Kterýkoli obrázek nahradíte fotografií: vyberte ho a&#xa0;stiskněte Enter, nebo na něj fotografii přetáhněte.</translation>
    </message>
    <message>
        <source>your own set begun from the drawings</source>
        <translation>vlastní sada z&#xa0;dodaných kreseb</translation>
    </message>
    <message>
        <source>Undone: the copy of the drawings in %1 is in the trash.</source>
        <translation>Vráceno zpět: kopie kreseb ve složce %1 je v&#xa0;koši.</translation>
    </message>
    <message>
        <source>The set in %1 is open again.</source>
        <translation>Sada ve složce %1 je znovu otevřená.</translation>
    </message>
    <message>
        <source>Open a picture set: choose the folder that holds obr</source>
        <translation>Otevřít sadu obrázků: vyberte složku, ve které je obr</translation>
    </message>
    <message>
        <source>%1 is not a picture set: it holds no folder obr.</source>
        <translation>%1 není sada obrázků: není v&#xa0;ní složka obr.</translation>
    </message>
    <message>
        <source>Copy the set into a folder (the copy is made in it as obr)</source>
        <translation>Zkopírovat sadu do složky (kopie v&#xa0;ní vznikne jako obr)</translation>
    </message>
    <message>
        <source>The set was not copied: %1. Choose a folder without obr in it.</source>
        <translation>Sada se nezkopírovala: %1. Vyberte složku, ve které obr ještě není.</translation>
    </message>
    <message>
        <source>The set is copied to %1. On another computer, open it with &quot;Open another set…&quot; and choose &quot;Use this set as mine…&quot; in the Set menu.</source>
        <translation>Sada je zkopírovaná do&#xa0;%1. Na jiném počítači ji otevřete přes „Otevřít jinou sadu…“ a&#xa0;v&#xa0;nabídce Sada zvolte „Použít tuto sadu jako vlastní…“.</translation>
    </message>
    <message>
        <source>Use this set as mine</source>
        <translation>Použít tuto sadu jako vlastní</translation>
    </message>
    <message>
        <source>You have a set of your own already, in %1. What becomes of it?</source>
        <translation>Vlastní sadu už máte, ve složce %1. Co s&#xa0;ní?</translation>
    </message>
    <message>
        <source>Either way Undo (Ctrl+Z) brings it back.</source>
        <translation>V&#xa0;obou případech ji Zpět (Ctrl+Z) vrátí.</translation>
    </message>
    <message>
        <source>Move it to the &amp;trash</source>
        <translation>Přesunout ji do &amp;koše</translation>
    </message>
    <message>
        <source>&amp;Keep it beside</source>
        <translation>&amp;Nechat ji vedle</translation>
    </message>
    <message>
        <source>this set made your own</source>
        <translation>přijetí této sady za vlastní</translation>
    </message>
    <message>
        <source>This set is now your own set, in %1: the quiz from the Start menu shows it. Undo (Ctrl+Z) brings your former set back.</source>
        <translation>Tato sada je teď vaše vlastní sada, v&#xa0;%1: ukáže ji kvíz spuštěný z&#xa0;nabídky Start. Zpět (Ctrl+Z) vrátí dřívější sadu.</translation>
    </message>
    <message>
        <source>This set is now your own set, in %1: the quiz from the application menu shows it. Undo (Ctrl+Z) brings your former set back.</source>
        <translation>Tato sada je teď vaše vlastní sada, v&#xa0;%1: ukáže ji kvíz spuštěný z&#xa0;nabídky aplikací. Zpět (Ctrl+Z) vrátí dřívější sadu.</translation>
    </message>
    <message>
        <source>Undone: your former own set is back in %1; this set is open again from %2.</source>
        <translation>Vráceno zpět: dřívější vlastní sada je zase v&#xa0;%1; tato sada je znovu otevřená z&#xa0;%2.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Nic se nezměnilo: %1.</translation>
    </message>
    <message>
        <source>This computer&apos;s trash takes no files, so what was replaced is kept in %1.</source>
        <translation>Koš tohoto počítače soubory nepřijímá, a&#xa0;proto jsou nahrazené soubory odložené ve složce %1.</translation>
    </message>
    <message>
        <source>%1 could not be started; is it installed?</source>
        <translation>%1 se nepodařilo spustit; je nainstalovaný?</translation>
    </message>
    <message>
        <source>%1 started on this set.</source>
        <translation>Program %1 běží s&#xa0;touto sadou.</translation>
    </message>
</context>
<context>
    <name>TSetModel</name>
    <message>
        <source>seed %1 (%2), slot %3</source>
        <translation>semínko %1 (%2), místo %3</translation>
    </message>
    <message>
        <source>there was not enough memory for the photograph</source>
        <translation>na fotografii nebylo dost paměti</translation>
    </message>
    <message>
        <source>the photograph could not be prepared</source>
        <translation>fotografii se nepodařilo připravit</translation>
    </message>
    <message numerus="yes">
        <source>shared by %n seed(s)</source>
        <translation>
            <numerusform>společný pro %n semínko</numerusform>
            <numerusform>společný pro %n semínka</numerusform>
            <numerusform>společný pro %n semínek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSetOverview</name>
    <message>
        <source>Grey: a drawing; green: your photograph; a red or orange frame: a finding. Click a square to show its picture.</source>
        <translation>Šedá: kresba; zelená: vaše fotografie; červený nebo oranžový rámeček: zjištění. Klepnutím na čtvereček se ukáže jeho obrázek.</translation>
    </message>
</context>
<context>
    <name>TWorkspaceWindow</name>
    <message>
        <source>seedquiz pictures</source>
        <translation>Obrázky pro seedquiz</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Put the bundled drawing back in place of the chosen picture (Delete)</source>
        <translation>Obnoví na místě vybraného obrázku dodanou kresbu (Delete)</translation>
    </message>
    <message>
        <source>Work on the pictures in another folder, for example on a USB stick</source>
        <translation>Pracuje s&#xa0;obrázky v&#xa0;jiné složce, třeba na flash disku</translation>
    </message>
    <message>
        <source>Copy this set into a folder of your choice, for other computers</source>
        <translation>Zkopíruje tuto sadu do vybrané složky, třeba pro jiné počítače</translation>
    </message>
    <message>
        <source>Your own picture set, in %1</source>
        <translation>Vaše vlastní sada obrázků ve složce %1</translation>
    </message>
    <message>
        <source>Picture set in %1</source>
        <translation>Sada obrázků ve složce %1</translation>
    </message>
    <message>
        <source>Replace %1 with a photograph</source>
        <translation>Nahradit fotografií: %1</translation>
    </message>
    <message>
        <source>S&amp;eeds:</source>
        <translation>S&amp;emínka:</translation>
    </message>
    <message>
        <source>all</source>
        <translation>všechna</translation>
    </message>
    <message>
        <source>only drawings</source>
        <translation>jen s&#xa0;kresbami</translation>
    </message>
    <message>
        <source>with findings</source>
        <translation>se zjištěními</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Sada</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>The first-start offer again: a copy of the bundled drawings as your own set</source>
        <translation>Zopakuje nabídku z&#xa0;prvního spuštění: kopii dodaných kreseb jako vaši vlastní sadu</translation>
    </message>
    <message>
        <source>&amp;Open another set…</source>
        <translation>&amp;Otevřít jinou sadu…</translation>
    </message>
    <message>
        <source>&amp;Copy the set to…</source>
        <translation>Zko&amp;pírovat sadu do…</translation>
    </message>
    <message>
        <source>&amp;Use this set as mine…</source>
        <translation>Použít tuto sadu jako &amp;vlastní…</translation>
    </message>
    <message>
        <source>Make this set your own set, the one the quiz from the application menu shows</source>
        <translation>Udělá z&#xa0;této sady vaši vlastní sadu, kterou ukazuje kvíz spuštěný z&#xa0;nabídky aplikací</translation>
    </message>
    <message>
        <source>&amp;Print the contact sheet…</source>
        <translation>Vy&amp;tisknout přehledový arch…</translation>
    </message>
    <message>
        <source>Save the contact sheet as P&amp;DF…</source>
        <translation>Uložit přehledový arch jako P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Try in the quiz</source>
        <translation>V&amp;yzkoušet v&#xa0;kvízu</translation>
    </message>
    <message>
        <source>Start the quiz on this set, as the pupils will see it (F5)</source>
        <translation>Spustí kvíz s&#xa0;touto sadou, jak ji uvidí žáci (F5)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Replace with a &amp;photograph…</source>
        <translation>Nahradit &amp;fotografií…</translation>
    </message>
    <message>
        <source>Replace the chosen picture with a photograph (Enter); you can also drag photographs from the file manager onto a picture</source>
        <translation>Nahradí vybraný obrázek fotografií (Enter); fotografie můžete na obrázek také přetáhnout ze správce souborů</translation>
    </message>
    <message>
        <source>&amp;Add photographs from a folder…</source>
        <translation>Př&amp;idat fotografie ze složky…</translation>
    </message>
    <message>
        <source>Photographs named by seed and slot, such as 5-1.jpg, or in a folder per seed, go straight to their place; the rest you place in a list</source>
        <translation>Fotografie pojmenované podle semínka a&#xa0;místa (třeba 5-1.jpg) nebo uložené ve složce pro každé semínko přijdou rovnou na své místo; ostatní umístíte v&#xa0;seznamu</translation>
    </message>
    <message>
        <source>Restore the &amp;drawing</source>
        <translation>&amp;Obnovit kresbu</translation>
    </message>
    <message>
        <source>&amp;All seeds</source>
        <translation>&amp;Všechna semínka</translation>
    </message>
    <message>
        <source>Only seeds with &amp;drawings</source>
        <translation>Jen semínka s&#xa0;&amp;kresbami</translation>
    </message>
    <message>
        <source>Only seeds with &amp;findings</source>
        <translation>Jen semínka se &amp;zjištěními</translation>
    </message>
    <message>
        <source>&amp;Go to the chosen picture</source>
        <translation>Přejít na vybraný &amp;obrázek</translation>
    </message>
    <message>
        <source>Add photographs from a folder</source>
        <translation>Přidat fotografie ze složky</translation>
    </message>
    <message>
        <source>Nothing was changed: the import was cancelled.</source>
        <translation>Nic se nezměnilo: přidání bylo zrušeno.</translation>
    </message>
    <message>
        <source>seedquiz contact sheet</source>
        <translation>přehledový arch seedquiz</translation>
    </message>
    <message>
        <source>The contact sheet went to the printer.</source>
        <translation>Přehledový arch se odeslal na tiskárnu.</translation>
    </message>
    <message>
        <source>Save the contact sheet as PDF</source>
        <translation>Uložit přehledový arch jako PDF</translation>
    </message>
    <message>
        <source>/contact-sheet.pdf</source>
        <translation>/prehledovy-arch.pdf</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The contact sheet is saved in %1.</source>
        <translation>Přehledový arch je uložený v&#xa0;%1.</translation>
    </message>
    <message>
        <source>The contact sheet could not be saved in %1.</source>
        <translation>Přehledový arch se nepodařilo uložit do&#xa0;%1.</translation>
    </message>
    <message>
        <source>&amp;Begin again from the drawings…</source>
        <translation>&amp;Začít znovu z&#xa0;kreseb…</translation>
    </message>
    <message>
        <source>Ed&amp;ition:</source>
        <translation>&amp;Vzhled:</translation>
    </message>
    <message>
        <source>&amp;Themed edition</source>
        <translation>Vzhled s&#xa0;&amp;pozadím</translation>
    </message>
    <message>
        <source>&amp;Plain edition</source>
        <translation>&amp;Jednoduchý vzhled</translation>
    </message>
    <message>
        <source>Make this set your own set, the one the quiz from the Start menu shows</source>
        <translation>Udělá z&#xa0;této sady vaši vlastní sadu, kterou ukazuje kvíz spuštěný z&#xa0;nabídky Start</translation>
    </message>
</context>
<context>
    <name>ToolArguments</name>
    <message>
        <source>%1: %2; try %1 --help</source>
        <translation>%1: %2; nápovědu vypíše %1 --help</translation>
    </message>
    <message>
        <source>there is no option %1</source>
        <translation>volba %1 neexistuje</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>za %1 chybí hodnota</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>příkazový řádek nelze přečíst</translation>
    </message>
    <message>
        <source>--sheet needs the name of the file to draw</source>
        <translation>za --sheet chybí název souboru, do kterého se přehledový arch nakreslí</translation>
    </message>
</context>
<context>
    <name>ToolMain</name>
    <message>
        <source>%1: stopped: there was not enough memory</source>
        <translation>%1: skončil kvůli nedostatku paměti</translation>
    </message>
    <message>
        <source>%1: stopped on an unexpected failure</source>
        <translation>%1: skončil kvůli nečekané chybě</translation>
    </message>
</context>
</TS>
