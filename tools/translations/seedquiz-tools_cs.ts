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
        <translation>Použití: seedquiz-check [SLOŽKA] [--sheet SOUBOR.png [--edition themed|plain]]

Zkontroluje obrázky ve SLOŽKA/obr (bez SLOŽKY v pracovním adresáři), tedy ve složce,
kterou kvíz čte, když se spustí ve SLOŽCE. Ke každému nálezu vypíše jeden řádek,
nakonec souhrnný řádek.

Chyby jsou obrázky, které kvíz nemůže ukázat: ohlásí je chybovým oknem (chybí, nelze
ho přečíst, není to obrázek JPEG, je poškozený tak, že dekódování skončí chybou, je
příliš velký). Varování jsou obrázky, které kvíz ukáže, ale ne tak, jak mají vypadat:
oříznutý, malý, otočený, poškozený (ukáže se jen jeho část), pomalý. Poznámky se
týkají souborů, které kvíz nikdy nečte.

  --sheet SOUBOR.png  navíc nakreslí složku tak, jak ji kvíz ukazuje: čtyři obrázky
                      každého semínka s jeho číslem a názvem, místa s nálezem označená
  --edition NÁZEV     okno kvízu, podle kterého se arch kreslí: themed (seedquiz,
                      výchozí) nebo plain (seedquiz-plain)
  --help              vypíše tento text

Návratový kód:
  0  každý obrázek, který kvíz čte, lze zobrazit (mohou být varování a poznámky)
  1  některý zobrazit nelze, nebo kontrolu či arch nešlo dokončit
  2  chybné použití, nebo do SLOŽKY nelze přejít
</translation>
    </message>
    <message>
        <source>seedquiz-check: there is no edition %1; it is themed or plain</source>
        <translation>seedquiz-check: vydání %1 neexistuje; je jen themed nebo plain</translation>
    </message>
    <message>
        <source>seedquiz-check: --edition chooses the window of the sheet; give --sheet FILE.png too</source>
        <translation>seedquiz-check: --edition volí okno, podle kterého se kreslí arch; zadejte také --sheet SOUBOR.png</translation>
    </message>
    <message>
        <source>seedquiz-check: cannot enter %1: %2</source>
        <translation>seedquiz-check: do %1 nelze přejít: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 as %2 shows it: %n error(s), </source>
        <translation>
            <numerusform>%1, jak ji ukazuje %2: %n chyba, </numerusform>
            <numerusform>%1, jak ji ukazuje %2: %n chyby, </numerusform>
            <numerusform>%1, jak ji ukazuje %2: %n chyb, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n varování</numerusform>
            <numerusform>%n varování</numerusform>
            <numerusform>%n varování</numerusform>
        </translation>
    </message>
    <message>
        <source>seedquiz-check: cannot write the sheet %1</source>
        <translation>seedquiz-check: arch %1 nelze zapsat</translation>
    </message>
    <message>
        <source>sheet: %1</source>
        <translation>arch: %1</translation>
    </message>
    <message>
        <source>seedquiz-check: the check stopped: there was not enough memory</source>
        <translation>seedquiz-check: kontrola skončila: nebylo dost paměti</translation>
    </message>
    <message>
        <source>seedquiz-check: the check stopped on an unexpected failure</source>
        <translation>seedquiz-check: kontrola skončila nečekanou chybou</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>the themed edition (seedquiz)</source>
        <translation>vydání s pozadím (seedquiz)</translation>
    </message>
    <message>
        <source>the plain edition (seedquiz-plain)</source>
        <translation>prosté vydání (seedquiz-plain)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>in slots %1</source>
        <translation>na místech %1</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>na místě %1</translation>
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
        <translation>zrcadlově obrácený a vzhůru nohama</translation>
    </message>
    <message>
        <source>mirrored and on its side</source>
        <translation>zrcadlově obrácený a na boku</translation>
    </message>
    <message>
        <source>on its side</source>
        <translation>na boku</translation>
    </message>
    <message>
        <source>missing: %1 (no picture folder in %2)</source>
        <translation>chybí: %1 (v %2 není složka s obrázky)</translation>
    </message>
    <message>
        <source>missing: %1 (the quiz says: %2)</source>
        <translation>chybí: %1 (kvíz hlásí: %2)</translation>
    </message>
    <message>
        <source>unreadable: %1 (the quiz says: %2)</source>
        <translation>nelze přečíst: %1 (kvíz hlásí: %2)</translation>
    </message>
    <message>
        <source>not a JPEG picture: %1 is a %2 picture (the quiz says: %3); seedquiz-photo turns it into a JPEG</source>
        <translation>není obrázek JPEG: %1 je obrázek %2 (kvíz hlásí: %3); seedquiz-photo z něj udělá JPEG</translation>
    </message>
    <message>
        <source>not a JPEG picture: %1 (the quiz says: %2)</source>
        <translation>není obrázek JPEG: %1 (kvíz hlásí: %2)</translation>
    </message>
    <message>
        <source>too large: %1 (the quiz says: %2)</source>
        <translation>příliš velký: %1 (kvíz hlásí: %2)</translation>
    </message>
    <message>
        <source>not checked: %1 (there was not enough memory to decode it)</source>
        <translation>nezkontrolováno: %1 (na jeho dekódování nebylo dost paměti)</translation>
    </message>
    <message>
        <source>not checked: %1 (the check failed on it)</source>
        <translation>nezkontrolováno: %1 (kontrola na něm selhala)</translation>
    </message>
    <message>
        <source>damaged: %1 (the quiz says: %2)</source>
        <translation>poškozený: %1 (kvíz hlásí: %2)</translation>
    </message>
    <message numerus="yes">
        <source>damaged: %1 has truncated or corrupt data (%n decoder warning(s)); the quiz shows only part of it</source>
        <translation>
            <numerusform>poškozený: %1 má useknutá nebo porušená data (%n varování dekodéru); kvíz z něj ukáže jen část</numerusform>
            <numerusform>poškozený: %1 má useknutá nebo porušená data (%n varování dekodéru); kvíz z něj ukáže jen část</numerusform>
            <numerusform>poškozený: %1 má useknutá nebo porušená data (%n varování dekodéru); kvíz z něj ukáže jen část</numerusform>
        </translation>
    </message>
    <message>
        <source>cut off: %1 %2 shows %3 of %4</source>
        <translation>oříznutý: %1 %2 ukazuje %3 z %4</translation>
    </message>
    <message>
        <source>small: %1 %2 is drawn at %3 in a slot of %4; the quiz never enlarges a picture</source>
        <translation>malý: %1 %2 se kreslí jen ve velikosti %3, místo má %4; kvíz obrázky nikdy nezvětšuje</translation>
    </message>
    <message>
        <source>rotated: %1 carries the EXIF orientation %2, which the quiz does not apply: it shows the picture %3</source>
        <translation>otočený: %1 nese orientaci EXIF %2, kterou kvíz nepoužije: ukáže obrázek %3</translation>
    </message>
    <message>
        <source>slow: %1 has %2 megapixels (%3); every question that shows it waits while it is decoded (more than %4 megapixels is slow)</source>
        <translation>pomalý: %1 má %2 megapixelu (%3); každá otázka, která ho ukazuje, čeká, než se dekóduje (nad %4 megapixely je to pomalé)</translation>
    </message>
    <message>
        <source>misnamed: %1 (the quiz reads only %2)</source>
        <translation>špatný název: %1 (kvíz čte jen %2)</translation>
    </message>
    <message>
        <source>note: %1 is never read by the quiz</source>
        <translation>poznámka: kvíz %1 nikdy nečte</translation>
    </message>
    <message numerus="yes">
        <source>FAILED: no %1 folder, so none of the %n named pictures can be shown</source>
        <translation>
            <numerusform>CHYBA: složka %1 chybí, takže nelze zobrazit žádný obrázek (kvíz jich čte %n)</numerusform>
            <numerusform>CHYBA: složka %1 chybí, takže nelze zobrazit žádný obrázek (kvíz jich čte %n)</numerusform>
            <numerusform>CHYBA: složka %1 chybí, takže nelze zobrazit žádný obrázek (kvíz jich čte %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>OK: all %n named pictures can be shown</source>
        <translation>
            <numerusform>OK: jediný obrázek, který kvíz čte, lze zobrazit</numerusform>
            <numerusform>OK: všechny %n obrázky, které kvíz čte, lze zobrazit</numerusform>
            <numerusform>OK: všech %n obrázků, které kvíz čte, lze zobrazit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>FAILED: %1 of %n named pictures cannot be shown</source>
        <translation>
            <numerusform>CHYBA: jediný obrázek, který kvíz čte, nelze zobrazit</numerusform>
            <numerusform>CHYBA: %1 z celkem %n obrázků, které kvíz čte, nelze zobrazit</numerusform>
            <numerusform>CHYBA: %1 z celkem %n obrázků, které kvíz čte, nelze zobrazit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s) (the quiz shows those pictures, but not as they should look)</source>
        <translation>
            <numerusform>; %n varování (kvíz ten obrázek ukáže, ale ne tak, jak má vypadat)</numerusform>
            <numerusform>; %n varování (kvíz ty obrázky ukáže, ale ne tak, jak mají vypadat)</numerusform>
            <numerusform>; %n varování (kvíz ty obrázky ukáže, ale ne tak, jak mají vypadat)</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 misnamed, %2 never read (notes only: they do not fail the check)</source>
        <translation>; se špatným názvem: %1, nikdy nečtené: %2 (jen poznámky: kvůli nim kontrola neselže)</translation>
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
        <translation>nezkontrolováno</translation>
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
        <translation> ve vydání s pozadím (seedquiz)</translation>
    </message>
    <message>
        <source> of the plain edition (seedquiz-plain)</source>
        <translation> v prostém vydání (seedquiz-plain)</translation>
    </message>
</context>
<context>
    <name>PhotoMain</name>
    <message>
        <source>Usage: seedquiz-photo [--force] SEED SLOT PHOTO

Prepares the photograph PHOTO (JPEG, PNG, TIFF, WebP and whatever else Qt reads on
this computer) as picture SLOT (1 to 4) of seed number SEED (0 to 38): turns it
upright as the camera marked it, scales it (slot 3 to fit 460 × 260 whole, the others
to twice the largest size the slot is drawn at), saves it as JPEG under the exact
name the quiz reads, and checks the result as seedquiz-check does.

It writes into the folder obr of the working directory, the folder the quiz reads when
it is started here: slot 1 is obr/0/SEED.jpg, slot 2 obr/1/SEED.jpg, slot 3
obr/2/SEED.jpg, slot 4 obr/3/SEED.jpg. Slots that show a placeholder shared by
several seeds (obr/neni.jpg, obr/neni2.jpg) are refused.

  --force   replaces a picture that is already there (without it, nothing is replaced)
  --help    shows this text

Exit status:
  0  the picture is written and the quiz can show it (warnings, if any, are listed)
  1  the photograph cannot be read, the picture is there already, or it cannot be
     written
  2  wrong usage, or a seed and slot without a picture of their own
</source>
        <translation>Použití: seedquiz-photo [--force] SEMÍNKO MÍSTO FOTKA

Připraví fotografii FOTKA (JPEG, PNG, TIFF, WebP a cokoli dalšího, co Qt na tomto
počítači přečte) jako obrázek na MÍSTĚ (1 až 4) semínka číslo SEMÍNKO (0 až 38):
otočí ji tak, jak ji fotoaparát označil, změní její velikost (pro místo 3 tak, aby
se celá vešla do 460 × 260, pro ostatní na dvojnásobek největší velikosti, v jaké se
místo kreslí), uloží ji jako JPEG přesně pod názvem, který kvíz čte, a výsledek
zkontroluje stejně jako seedquiz-check.

Zapisuje do složky obr v pracovním adresáři, tedy do složky, kterou kvíz čte, když se
spustí tady: místo 1 je obr/0/SEMÍNKO.jpg, místo 2 obr/1/SEMÍNKO.jpg, místo 3
obr/2/SEMÍNKO.jpg, místo 4 obr/3/SEMÍNKO.jpg. Místa, kde se ukazuje zástupný obrázek
společný více semínkům (obr/neni.jpg, obr/neni2.jpg), odmítne.

  --force   nahradí obrázek, který už tam je (bez něj se nic nenahrazuje)
  --help    vypíše tento text

Návratový kód:
  0  obrázek je zapsaný a kvíz ho umí ukázat (případná varování jsou vypsaná)
  1  fotografii nelze přečíst, obrázek už existuje, nebo ho nelze zapsat
  2  chybné použití, nebo semínko a místo bez vlastního obrázku
</translation>
    </message>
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
        <translation>semínko %1 (%2) nemá na místě %3 vlastní obrázek: kvíz tam ukazuje %4, který zastupuje několik semínek</translation>
    </message>
    <message>
        <source>there is no folder %1 in %2; run seedquiz-photo in the folder the quiz is started from</source>
        <translation>v %2 není složka %1; spusťte seedquiz-photo ve složce, ze které se spouští kvíz</translation>
    </message>
    <message>
        <source>%1 is there already; give --force to replace it</source>
        <translation>%1 už existuje; chcete-li ho nahradit, přidejte --force</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 nelze zapsat</translation>
    </message>
    <message>
        <source>written: %1, %2 × %3 from %4 × %5, for slot %6 of seed %7 (%8)</source>
        <translation>zapsáno: %1, %2 × %3 z %4 × %5, pro místo %6 semínka %7 (%8)</translation>
    </message>
    <message>
        <source>; turned upright as the camera marked it (EXIF orientation %1)</source>
        <translation>; otočeno tak, jak to fotoaparát označil (orientace EXIF %1)</translation>
    </message>
    <message>
        <source>check: the quiz shows %1 as it should</source>
        <translation>kontrola: kvíz ukáže %1 tak, jak má</translation>
    </message>
    <message>
        <source>seedquiz-photo: stopped: there was not enough memory for the photograph</source>
        <translation>seedquiz-photo: konec: na fotografii nebylo dost paměti</translation>
    </message>
    <message>
        <source>seedquiz-photo: stopped on an unexpected failure</source>
        <translation>seedquiz-photo: konec kvůli nečekané chybě</translation>
    </message>
</context>
<context>
    <name>PhotoText</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 není soubor</translation>
    </message>
    <message>
        <source>%1 is too large for a photograph (more than %2 MiB)</source>
        <translation>%1 je na fotografii příliš velký (víc než %2 MiB)</translation>
    </message>
    <message>
        <source>%1 is damaged (its data is truncated or corrupt); copy it from the camera again</source>
        <translation>%1 je poškozený (data jsou useknutá nebo porušená); zkopírujte ho z fotoaparátu znovu</translation>
    </message>
    <message>
        <source>cannot read %1 (%2)</source>
        <translation>nelze přečíst %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a picture this computer can read (it reads %2)</source>
        <translation>%1 není obrázek, který tento počítač umí přečíst (umí %2)</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 could not be moved to the trash, so it was left as it was</source>
        <translation>%1 se nepodařilo přesunout do koše, a proto zůstal, jak byl</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 nelze zapsat (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 nelze zapsat</translation>
    </message>
</context>
<context>
    <name>HeifText</name>
    <message>
        <source>save it as JPEG in the program that made it, or install the AV1 decoder (Debian package libheif-plugin-dav1d or libheif-plugin-aomdec)</source>
        <translation>uložte ji jako JPEG v programu, který ji vytvořil, nebo ať správce počítače nainstaluje dekodér AV1 (balíček libheif-plugin-dav1d nebo libheif-plugin-aomdec)</translation>
    </message>
    <message>
        <source>set the phone&apos;s camera to &quot;Most Compatible&quot; (on an iPhone: Settings, Camera, Formats) so that it takes JPEG photographs, or install the HEVC decoder (Debian package libheif-plugin-libde265)</source>
        <translation>v telefonu nastavte fotoaparát na „Nejkompatibilnější“ (na iPhonu: Nastavení, Fotoaparát, Formáty), aby fotil do JPEG, nebo ať správce počítače nainstaluje dekodér HEVC (balíček libheif-plugin-libde265)</translation>
    </message>
    <message>
        <source>%1 (a photograph in %2 format) is damaged or was not copied whole; copy it from the phone again</source>
        <translation>%1 (fotografie ve formátu %2) je poškozená nebo se nezkopírovala celá; zkopírujte ji z telefonu znovu</translation>
    </message>
    <message>
        <source>%1 is a photograph in %2 format, which this computer cannot read: %3</source>
        <translation>%1 je fotografie ve formátu %2, který tento počítač neumí přečíst: %3</translation>
    </message>
    <message>
        <source>%1 is too large for a photograph (%2 × %3 pixels)</source>
        <translation>%1 je na fotografii příliš velký (%2 × %3 pixelů)</translation>
    </message>
    <message>
        <source>there was not enough memory to read %1</source>
        <translation>na přečtení %1 nebylo dost paměti</translation>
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
    <name>TWorkspaceWindow</name>
    <message>
        <source>Photographs (%1)</source>
        <translation>Fotografie (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>seedquiz pictures</source>
        <translation>Obrázky pro seedquiz</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Replace with a photograph…</source>
        <translation>Nahradit fotografií…</translation>
    </message>
    <message>
        <source>Replace the chosen picture with a photograph (Enter); you can also drag a photograph from the file manager onto a picture</source>
        <translation>Nahradí vybraný obrázek fotografií (Enter); fotografii můžete na obrázek také přetáhnout ze správce souborů</translation>
    </message>
    <message>
        <source>Restore the drawing</source>
        <translation>Vrátit kresbu</translation>
    </message>
    <message>
        <source>Put the bundled drawing back in place of the chosen picture (Delete)</source>
        <translation>Vrátí na místo vybraného obrázku dodanou kresbu (Delete)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Show as in:</source>
        <translation>Ukázat jako v:</translation>
    </message>
    <message>
        <source>Show as in</source>
        <translation>Ukázat jako v</translation>
    </message>
    <message>
        <source>Try in the quiz</source>
        <translation>Vyzkoušet v kvízu</translation>
    </message>
    <message>
        <source>Start the quiz on this set, as the students will see it (F5)</source>
        <translation>Spustí kvíz s touto sadou, jak ji uvidí žáci (F5)</translation>
    </message>
    <message>
        <source>Open another set…</source>
        <translation>Otevřít jinou sadu…</translation>
    </message>
    <message>
        <source>Work on the pictures in another folder, for example on a USB stick</source>
        <translation>Pracovat s obrázky v jiné složce, třeba na flash disku</translation>
    </message>
    <message>
        <source>Copy the set to…</source>
        <translation>Zkopírovat sadu do…</translation>
    </message>
    <message>
        <source>Copy this set into a folder of your choice, for other computers</source>
        <translation>Zkopíruje tuto sadu do složky, kterou vyberete, pro jiné počítače</translation>
    </message>
    <message>
        <source>Your own picture set</source>
        <translation>Vaše vlastní sada obrázků</translation>
    </message>
    <message>
        <source>The bundled drawings are not installed on this computer, so there is nothing to begin your own set from.</source>
        <translation>Dodané kresby nejsou na tomto počítači nainstalované, takže není z čeho vlastní sadu začít.</translation>
    </message>
    <message>
        <source>Open a set you already have (a folder that holds obr), for example on a USB stick.</source>
        <translation>Otevřete sadu, kterou už máte (složku, ve které je obr), třeba na flash disku.</translation>
    </message>
    <message>
        <source>You do not have a picture set of your own yet.</source>
        <translation>Zatím nemáte vlastní sadu obrázků.</translation>
    </message>
    <message>
        <source>Begin with a copy of the bundled drawings? You then replace them one by one with photographs of your own seed samples.

Your set will be kept in %1, where the quiz started from its desktop icon finds it.</source>
        <translation>Začít kopií dodaných kreseb? Pak je jednu po druhé nahradíte fotografiemi vlastních vzorků semen.

Vaše sada bude uložená v %1, kde ji najde kvíz spuštěný z ikony na ploše.</translation>
    </message>
    <message>
        <source>Begin from the drawings</source>
        <translation>Začít z kreseb</translation>
    </message>
    <message>
        <source>No set is open. Use &quot;Open another set…&quot; to choose one.</source>
        <translation>Není otevřená žádná sada. Vyberte ji tlačítkem „Otevřít jinou sadu…“.</translation>
    </message>
    <message>
        <source>The bundled drawings are not installed on this computer.</source>
        <translation>Dodané kresby nejsou na tomto počítači nainstalované.</translation>
    </message>
    <message>
        <source>Your own set could not be made in %1: %2</source>
        <translation>Vlastní sadu se nepodařilo vytvořit v %1: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>složku nelze vytvořit</translation>
    </message>
    <message>
        <source>Your own set is ready in %1, a copy of the bundled drawings. Replace any picture with a photograph: choose it and press Enter, or drag a photograph onto it.</source>
        <translation>Vaše vlastní sada je připravená v %1 jako kopie dodaných kreseb. Kterýkoli obrázek nahradíte fotografií tak, že ho vyberete a stisknete Enter, nebo na něj fotografii přetáhnete.</translation>
    </message>
    <message>
        <source>Your own picture set, in %1</source>
        <translation>Vaše vlastní sada obrázků, v %1</translation>
    </message>
    <message>
        <source>Picture set in %1</source>
        <translation>Sada obrázků v %1</translation>
    </message>
    <message>
        <source>Replace %1 with a photograph</source>
        <translation>Nahradit fotografií: %1</translation>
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
        <source>Preparing %1…</source>
        <translation>Připravuje se %1…</translation>
    </message>
    <message>
        <source>there was not enough memory for the photograph</source>
        <translation>na fotografii nebylo dost paměti</translation>
    </message>
    <message>
        <source>the photograph could not be prepared</source>
        <translation>fotografii se nepodařilo připravit</translation>
    </message>
    <message>
        <source>Nothing was changed: %1</source>
        <translation>Nic se nezměnilo: %1</translation>
    </message>
    <message>
        <source>%1 from %2 (%3 × %4)</source>
        <translation>%1 z %2 (%3 × %4)</translation>
    </message>
    <message>
        <source>There is no bundled drawing of %1 on this computer, so it was left as it is.</source>
        <translation>Dodaná kresba %1 na tomto počítači není, a proto zůstal soubor, jak je.</translation>
    </message>
    <message>
        <source>%1 is the bundled drawing already.</source>
        <translation>%1 už je dodaná kresba.</translation>
    </message>
    <message>
        <source>%1: the bundled drawing</source>
        <translation>%1: dodaná kresba</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Nic se nezměnilo: %1.</translation>
    </message>
    <message>
        <source>Done: %1. The replaced file is in the trash; Undo (Ctrl+Z) takes the change back.</source>
        <translation>Hotovo: %1. Nahrazený soubor je v koši; tlačítko Zpět (Ctrl+Z) změnu vrátí.</translation>
    </message>
    <message numerus="yes">
        <source>Note: %1 stands in for %n seed(s) without a picture of their own, and all of them now show it.</source>
        <translation>
            <numerusform>Pozor: %1 zastupuje chybějící obrázek u %n semínka a to ho teď ukazuje.</numerusform>
            <numerusform>Pozor: %1 zastupuje chybějící obrázek u %n semínek a všechna ho teď ukazují.</numerusform>
            <numerusform>Pozor: %1 zastupuje chybějící obrázek u %n semínek a všechna ho teď ukazují.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be started; is it installed?</source>
        <translation>%1 se nepodařilo spustit; je nainstalovaný?</translation>
    </message>
    <message>
        <source>%1 started on this set.</source>
        <translation>%1 běží s touto sadou.</translation>
    </message>
    <message>
        <source>Open a picture set: choose the folder that holds obr</source>
        <translation>Otevřít sadu obrázků: vyberte složku, ve které je obr</translation>
    </message>
    <message>
        <source>%1 is not a picture set: it holds no folder obr.</source>
        <translation>%1 není sada obrázků: není v ní složka obr.</translation>
    </message>
    <message>
        <source>Copy the set into a folder (the copy is made in it as obr)</source>
        <translation>Zkopírovat sadu do složky (kopie v ní vznikne jako obr)</translation>
    </message>
    <message>
        <source>The set was not copied: %1. Choose a folder without obr in it.</source>
        <translation>Sada se nezkopírovala: %1. Vyberte složku, ve které obr ještě není.</translation>
    </message>
    <message>
        <source>The set is copied to %1. On another computer, open it with &quot;Open another set…&quot; or copy it into that user&apos;s own set; the guide says how to make it every user&apos;s set.</source>
        <translation>Sada je zkopírovaná do %1. Na jiném počítači ji otevřete tlačítkem „Otevřít jinou sadu…“ nebo ji zkopírujte do vlastní sady tamního uživatele; jak z ní udělat sadu všech uživatelů, popisuje návod.</translation>
    </message>
    <message>
        <source>seed %1 (%2), slot %3</source>
        <translation>semínko %1 (%2), místo %3</translation>
    </message>
    <message>
        <source>Checking the pictures: %1 of %2…</source>
        <translation>Obrázky se kontrolují: %1 z %2…</translation>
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
        <source>%n cannot be shown</source>
        <translation>
            <numerusform>%n nelze ukázat</numerusform>
            <numerusform>%n nelze ukázat</numerusform>
            <numerusform>%n nelze ukázat</numerusform>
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
        <source>The quiz shows it as it should.</source>
        <translation>Kvíz ho ukáže, jak má.</translation>
    </message>
    <message>
        <source>Being checked…</source>
        <translation>Kontroluje se…</translation>
    </message>
    <message>
        <source>being checked</source>
        <translation>kontroluje se</translation>
    </message>
    <message>
        <source>can be shown</source>
        <translation>v pořádku</translation>
    </message>
    <message>
        <source>%1. %2, slot %3: %4</source>
        <translation>%1. %2, místo %3: %4</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Není co vrátit</translation>
    </message>
    <message>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Zpět: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Není co zopakovat</translation>
    </message>
    <message>
        <source>Redo: %1 (Ctrl+Shift+Z)</source>
        <translation>Znovu: %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Undone: %1. The file is back as it was.</source>
        <translation>Vráceno zpět: %1. Soubor je zase takový, jaký byl.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Znovu provedeno: %1.</translation>
    </message>
</context>
</TS>
