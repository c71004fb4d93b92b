<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>Molare</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lad.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>Ihre Koeffizienten gleichen die Gleichung aus</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>Ihre Koeffizienten gleichen die Gleichung aus; teilen Sie sie durch %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>Ihre Koeffizienten gleichen die Gleichung nicht aus: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>Ihre Koeffizienten sind alle 0; es gibt keine Gleichung zu prüfen</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>Terme ohne Koeffizienten zählen als 1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>Ladung</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Wasserstoff</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Beryllium</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Kohlenstoff</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Natrium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicium</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>Phosphor</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Schwefel</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Chlor</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Kalium</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Scandium</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chrom</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallium</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanium</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsen</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selen</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Brom</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>Rubidium</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Yttrium</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconium</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niob</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdän</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technetium</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruthenium</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rhodium</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladium</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Indium</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Zinn</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimon</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellur</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iod</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xenon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Caesium</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Barium</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lanthan</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cer</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodym</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodym</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>Promethium</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samarium</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europium</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinium</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbium</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysprosium</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holmium</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbium</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Thulium</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Ytterbium</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutetium</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnium</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantal</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Wolfram</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Rhenium</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmium</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platin</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismut</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonium</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astat</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Francium</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radium</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Actinium</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Thorium</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactinium</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptunium</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutonium</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Americium</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkelium</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Californium</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einsteinium</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Fermium</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelevium</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobelium</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Lawrencium</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>did you mean %1?</source>
        <translation>Meinten Sie %1?</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>Geben Sie die Formel ohne Zustandsangabe ein: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>Geben Sie die Formel ohne Koeffizienten ein: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 wird als %2 mit der Ladung %3 gelesen; für das Ion schreiben Sie %4 oder %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 wird als %2 mit der Ladung %3 gelesen</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 wird als %2 gelesen</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>das - vor --&gt; wird als Ladung von %1 gelesen; setzen Sie ein Leerzeichen vor den Pfeil, wenn es keine Ladung ist</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 wird als Pfeil gelesen</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 und %2 sind dasselbe Teilchen, zweimal anders geschrieben</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>mehr als eine ausgeglichene Gleichung behält die Seiten wie eingegeben bei: ihr Verhältnis liegt nicht fest (es hängt von den Bedingungen ab), daher ist keine der Gleichungen allein die Lösung</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>keine ausgeglichene Gleichung lässt jedes Teilchen auf der Seite, auf der es eingegeben ist</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 entsteht und wird nicht verbraucht</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 wird verbraucht und entsteht nicht</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 nimmt an der Gleichung nicht teil</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 ist ein Elektron: Das ist eine Teilgleichung (Halbreaktion), die ein Satz von Teilchen nicht fassen kann; gleichen Sie stattdessen die ganze Redoxgleichung aus</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Für die angegebenen Teilchen gibt es keine ausgeglichene Reaktionsgleichung.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>keine Teilchen angegeben</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>die Reaktion braucht %1 bis %2 Teilchen, nicht %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>Formel %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>die linke Seite der Gleichung ist leer</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>die rechte Seite der Gleichung ist leer</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>Term %1 der linken Seite ist leer</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>Term %1 der rechten Seite ist leer</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>die Gleichung hat mehr als einen Pfeil</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>Term %1 der linken Seite hat den Koeffizienten %2; Koeffizienten müssen ganze Zahlen sein</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>Term %1 der rechten Seite hat den Koeffizienten %2; Koeffizienten müssen ganze Zahlen sein</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>zwischen den Seiten der Gleichung steht kein Pfeil; schreiben Sie = oder -&gt; dazwischen</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 wird nicht als Pfeil gelesen; schreiben Sie = oder -&gt; zwischen die Seiten der Gleichung</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>Falsch gesetzter Kleinbuchstabe in dieser Formel.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>Ein Element in diesem Teilchen existiert nicht.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>Die Klammern in diesem Teilchen sind nicht geschlossen.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>In diesem Teilchen wurde kein Element erkannt.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>Dieses Teilchen hat mehr als 10 Elemente.  10 ist das Maximum.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>Doppelte Teilchen sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>Jedes Element muss in mindestens zwei Teilchen vorkommen.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>Mindestens 2 Teilchen müssen geladen sein, oder alle Ladungen müssen null sein.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>Fehler in der Angabe der Ladung.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>Die Ladung muss zwischen +99 und -99 liegen.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>Ungültiges Zeichen in der Formel.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>Kristallwasser oder Doppelsalz erwartet.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>Ungültiges Leerzeichen in der Formel.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>Dieses Teilchen enthält ein leeres Klammerpaar.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>Eine Formel darf nicht mit einer Zahl beginnen.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>Ein Teilchen darf nicht mit einem Vorzeichen beginnen.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>Eine Atomanzahl in diesem Teilchen ist zu groß.  32767 ist das Maximum.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>Diese Teilchen enthalten mehr als 11 verschiedene Elemente.  11 ist das Maximum.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>Analyse der Teilchen</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analyse der Teilchen</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>Jedes Teilchen mit Ladung und molarer Masse, und jedes seiner Elemente mit Symbol, Anzahl und Name.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>Re&amp;geln</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Be&amp;enden</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Für die angegebenen Teilchen gibt es keine ausgeglichene Reaktionsgleichung.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Mehr</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Von vorn</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>Seite 1 von 2</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Molvane 16</source>
        <translation>Molvane 16</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>Bild eines Moleküls</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>Ein Kalottenmodell eines Moleküls auf Schwarz: eine Kette aus Kohlenstoffatomen, cyan gezeichnet, dicht umgeben von roten Sauerstoff- und weißen Wasserstoffatomen.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Geschrieben von</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>den Molvane-Entwicklern</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idee und chemische Beratung</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Für Schülerinnen, Schüler</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>und Lehrkräfte im Fach Chemie</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>Gesamtzahl der Verbindungen und Ionen:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>Gesamtzahl der Verbindungen und Ionen</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>Reaktionsmedium</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>Neutral oder nicht wässrig</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Sauer</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ und H2O werden automatisch in die Liste der Verbindungen aufgenommen.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basisch</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- und H2O werden automatisch in die Liste der Verbindungen aufgenommen.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>Analyse der &amp;Teilchen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>Re&amp;geln</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>Geben Sie je Feld ein Teilchen ein:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>Regeln für die Eingabe von Formeln</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>Regeln für die Eingabe von Formeln</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>Über Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>Wird ein Feld rot, steht hier der Grund.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Von vorn</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>Seite 2 von 2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane: Reaktionsgleichungen ausgleichen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>Gleichung oder Teilchen</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>Geben Sie eine ganze Gleichung ein oder die Teilchen, durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>saure Lösung</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>basische Lösung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>Als HTML kopieren</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Als LaTeX kopieren</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>Als MathML kopieren</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analyse der Teilchen</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>Zuletzt ausgeglichen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>Alles wird auf diesem Gerät berechnet; nichts, was Sie eingeben, wird irgendwohin gesendet.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>Geben Sie eine Gleichung ein, um sie auszugleichen.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>In saurer Lösung:</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>In basischer Lösung:</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>In saurer Lösung ausgleichen</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>In basischer Lösung ausgleichen</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>Nur die Nulllösung gleicht jede Zeile aus.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>Es gibt nichts auszugleichen.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>Die Eingabe ist zu lang.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>Ausgeglichen.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>Unabhängige ausgeglichene Gleichungen: %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Für die angegebenen Teilchen gibt es keine ausgeglichene Reaktionsgleichung.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>Ein Teilchen wurde nicht angenommen.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>Die Eingabe konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>Kopieren ist hier nicht erlaubt.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>Der Rechenkern konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>Reaktionen, eine pro Zeile</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>Wie in einer Stapeldatei: eine ganze Gleichung oder die Teilchen, davor --acidic oder --basic; eine Zeile, die mit # beginnt, wird übergangen.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>Startwert zum Mischen (freiwillig)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>Eine ganze Zahl bringt die Reaktionen in eine daraus gezogene Reihenfolge; leer bleibt ihre Reihenfolge.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>Arbeitsblatt erstellen</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Übergangene Zeilen</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabenblatt</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>Aufgabenblatt drucken</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>Aufgabenblatt als HTML speichern</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Lösungsblatt drucken</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>Lösungsblatt als HTML speichern</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>Reaktionen auf dem Arbeitsblatt: %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>Keine Reaktion ließ sich ausgleichen.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>Das Arbeitsblatt konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>Für jeden unbekannten Koeffizienten einen Buchstaben schreiben, die Teilchen auf den Seiten wie angegeben:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>Die Atome zeigen, welche Teilchen verbraucht und welche gebildet werden: %1 links, %2 rechts.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>Für jeden unbekannten Koeffizienten einen Buchstaben schreiben:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>In saurer Lösung kann auch %1 beteiligt sein.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>In basischer Lösung kann auch %1 beteiligt sein.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>Jedes Element muss links so viele Atome haben wie rechts:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>Die Ladungen, jeweils Ladung des Ions mal sein Buchstabe, müssen auf beiden Seiten dieselbe Summe ergeben:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 kommt in den meisten Elementgleichungen vor (%2), deshalb seinen Koeffizienten auf 1 setzen:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 kommt in so vielen Elementgleichungen vor wie jedes andere Teilchen und hat die meisten Atome, deshalb seinen Koeffizienten auf 1 setzen:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 ist das erste der Teilchen in den meisten Elementgleichungen, deshalb seinen Koeffizienten auf 1 setzen:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>In der Gleichung für %1 ist nur %2 unbekannt: %3, also %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>In der Gleichung für %1 ist nur %2 unbekannt: %3, also %4 und %5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>Keine Gleichung hat nur noch eine Unbekannte, deshalb die Gleichungen für %1 zusammen lösen:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>Zusammen gelöst ergeben sie %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>Einige Koeffizienten sind Brüche: alle mit %1 multiplizieren, dem kleinsten gemeinsamen Vielfachen der Nenner %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: %2 nimmt an der Reaktion nicht teil.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 ist negativ: %2 wird gebildet, nicht verbraucht, und kommt deshalb nach rechts.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 ist negativ: %2 wird verbraucht, nicht gebildet, und kommt deshalb nach links.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>Die Atome jedes Elements auf beiden Seiten zählen, Koeffizient × Atome:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>Die Atome jedes Elements und die Ladung auf beiden Seiten zählen, Koeffizient × Atome oder Ladung:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>Jedes Element ergibt auf beiden Seiten dieselbe Summe, also ist die Gleichung ausgeglichen.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>Jedes Element und die Ladung ergeben auf beiden Seiten dieselbe Summe, also ist die Gleichung ausgeglichen.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>Unabhängige Gleichungen dieses Satzes: %1. Jede hat ihre eigenen Koeffizienten, deshalb findet das Matrixverfahren unten sie alle.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>Für diesen Satz gibt es keine ausgeglichene Gleichung, also gibt es keine Koeffizienten mit Buchstaben zu finden; das Matrixverfahren unten zeigt, warum.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>Ein Element dieses Satzes kommt nur in einem Teilchen vor, deshalb lässt sich der Satz so nicht ausgleichen; das Matrixverfahren unten zeigt, warum.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>In der Gleichung für %1 ist nur %2 unbekannt: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>Ihre Koeffizienten</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>Warum der Satz abgelehnt wird</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>Keine Gleichung</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>Mehrere Gleichungen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>Die Unbekannten</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>Eine Gleichung je Element</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>Ein Koeffizient gleich 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>Brüche beseitigen</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>Das Ergebnis</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Reaktionsschema</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>Atomtabelle</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>Eine Gleichung je Zeile</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Umformung</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>Freie Variablen</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Ganze Zahlen</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>Oxidationszahlen</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>Abgegebene und aufgenommene Elektronen</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>Teilgleichungen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>die Ladung</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>Tausch von</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>Eine Unbekannte je Teilchen, jedes Teilchen in einer eigenen Spalte; die Seiten werden erst am Ende festgelegt: Ein negativer Wert stellt sein Teilchen nach links, ein positiver nach rechts.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: durch die saure Lösung gegeben.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: durch die basische Lösung gegeben.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>Wie viele Atome jedes Elements und welche Ladung jedes Teilchen enthält:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>Die Buchstaben stehen für diese Teilchen:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>Jede Zeile der Atomtabelle ergibt eine Gleichung: Die Anzahl in jedem Teilchen mal seine Unbekannte, alles addiert, ergibt 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>Zeilen wie in der Atomtabelle: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>Die Zeilen werden verknüpft, wie man Gleichungen verknüpft, bis die Matrix in reduzierter Zeilenstufenform ist: Jede Zeile beginnt mit einer 1, ihrem Pivotelement, weiter rechts als in der Zeile darüber, und jede andere Zahl in der Spalte eines Pivotelements ist 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(Lange Rechnung: Jede Matrix wird nach der letzten Umformung ihrer Spalte gezeigt.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>Es ist keine Zeilenumformung nötig.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>Reduzierte Zeilenstufenform, die Pivotelemente markiert:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>Pivotspalten: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>Der Rang ist die Anzahl der Pivotelemente, %1: wie viele der Gleichungen etwas Neues aussagen.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>Freie Variablen (Spalten ohne Pivotelement): %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>Eine freie Variable darf jeden Wert annehmen; die Werte der anderen folgen daraus.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>Keine Spalte hat ein Pivotelement, also gibt es keine Gleichung zu finden.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>Unabhängige Gleichungen = Teilchen - Rang = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1, die anderen freien Variablen 0: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>Gleichung %1: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>Multipliziert mit %1, dem kleinsten gemeinsamen Vielfachen der Nenner: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>Geteilt durch %1, ihren größten gemeinsamen Teiler: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>Ihr größter gemeinsamer Teiler ist 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>Negative Terme nach links, positive nach rechts:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>Jede Zeile: die Atome der linken Seite (Koeffizient × Anzahl) | die der rechten Seite.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>Kein Teilchen enthält ein Atom oder eine Ladung, es gibt also nichts auszugleichen.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>Nur %1 ist geladen und kann daher nicht beteiligt sein.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>Ohne %1 ist nur noch %2 geladen und kann daher nicht beteiligt sein.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 kommt nur in %2 vor, daher kann %2 nicht beteiligt sein.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>Ohne %1 kommt %2 nur in %3 vor, daher kann %3 nicht beteiligt sein.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>Ohne %1 bleibt kein Teilchen übrig: Die einzige Lösung nimmt von keinem Teilchen etwas.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>Der einzige Weg, %1 auszugleichen, ist, von keinem Teilchen etwas zu nehmen: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>Ohne %1 ist der einzige Weg, %2 auszugleichen, von keinem Teilchen etwas zu nehmen: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>Der Satz steht in neutraler Lösung und enthält geladene Teilchen; mit %1 lässt er sich ausgleichen:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>In saurer Lösung: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>In basischer Lösung: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>Dieser Satz enthält %1 unabhängige Reaktionen: Jede ausgeglichene Gleichung dieser Teilchen ist eine Kombination aus ihnen.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>Eine, an der jedes Teilchen beteiligt ist: %1, geteilt durch den größten gemeinsamen Teiler:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>Sie ist eine von unendlich vielen: Jede Kombination ist ausgeglichen, und die Chemie zieht keine von ihnen den anderen vor.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>In keiner Kombination sind alle Teilchen beteiligt: %1 ist an keiner von ihnen beteiligt.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>In keiner Kombination sind alle Teilchen beteiligt: %1 sind an keiner von ihnen beteiligt.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>Einige Koeffizienten sind Brüche mit dem Nenner %1: alle mit %1 multiplizieren.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 kommt nur in %2 vor.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 kommen nur in %2 vor.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>Daher ist keine Beteiligung von %1 möglich, und der Satz wird abgelehnt.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>Die Gleichungen unten sind die des Satzes ohne %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>Aus dem Satz ohne %1:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: %2 ist nicht beteiligt.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: %2 sind nicht beteiligt.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>Der Satz enthält keine geladenen Teilchen; mit zusätzlichem H2O lässt er sich ausgleichen:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>Von %1 lässt nur der Zusatz von %2 den Satz ausgleichen:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>Mit %1: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>Die Regeln, der Reihe nach: ein Element allein 0; ein Ion aus einem Element seine Ladung; ein Salz aus bekannten Ionen die Zahlen der Ionen selbst; F −1; Gruppe 1 +1, Gruppe 2 +2, Al +3; H +1 (−1 in einem Metallhydrid); O −2; das letzte Element so viel, dass die Summe der Zahlen die Ladung ergibt.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 ist ein Salz aus bekannten Ionen, und jedes Ion behält seine eigenen Oxidationszahlen: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: Die Regeln legen nur die mittlere Oxidationszahl von %2 fest, %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: Die Regeln können %2 nicht unterscheiden, daher erhalten sie die mittlere Oxidationszahl ihrer Atome, %3, keine eigenen Zahlen.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 wird oxidiert: Seine Oxidationszahl steigt von %2 auf %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 wird reduziert: Seine Oxidationszahl sinkt von %2 auf %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 wird zugleich oxidiert und reduziert, von %2 auf %3 und auf %4: eine Disproportionierung.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 geht von %2 und von %3 auf %4 über: eine Komproportionierung.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 ist das Oxidationsmittel: aufgenommene Elektronen je Formeleinheit, %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 ist das Reduktionsmittel: abgegebene Elektronen je Formeleinheit, %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 ist das Oxidationsmittel.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 ist das Reduktionsmittel.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 ist zugleich Oxidationsmittel und Reduktionsmittel.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>Abgegebene Elektronen: %1; aufgenommene Elektronen: %2, in der ausgeglichenen Gleichung.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>Die Änderungen von %1 beruhen auf mittleren Oxidationszahlen, die die Regeln nicht genauer festlegen.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>Die Gleichung wird in eine Teilgleichung der Oxidation und eine der Reduktion zerlegt, jede für sich in %1 Lösung ausgeglichen.</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>saurer</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>basischer</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>Die Teilgleichung der Oxidation:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>Die Teilgleichung der Reduktion:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>Was oxidiert oder reduziert wird und was daraus entsteht:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>%1 ausgleichen:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>O mit H2O ausgleichen:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>H mit H+ ausgleichen:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>In basischer Lösung auf beiden Seiten so viele OH− ergänzen, wie es H+ gibt:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ und OH− ergeben H2O; das Wasser, das auf beiden Seiten steht, kürzen:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>Die Ladung ist links %1 und rechts %2: %3 e− ergänzen, um sie auszugleichen:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 ist bereits ausgeglichen.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>Die Teilgleichung der Oxidation mit %1 und die der Reduktion mit %2 multiplizieren, damit die abgegebenen Elektronen den aufgenommenen gleichen: %3, ihr kleinstes gemeinsames Vielfaches:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>Die Teilgleichungen addieren:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>Kürzen, was auf beiden Seiten steht, zuerst die Elektronen:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>Die Teilgleichungen lassen sich mit den Teilchen dieses Satzes nicht aufstellen, daher wird die Gleichung mit der Methode der Oxidationszahlen ausgeglichen.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1, das Reduktionsmittel, steigt um %2 je Formeleinheit: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1, das Oxidationsmittel, sinkt um %2 je Formeleinheit: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>Das kleinste gemeinsame Vielfache von %1 und %2 ist %3: %4 %5 auf je %6 %7, damit die abgegebenen Elektronen den aufgenommenen gleichen.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>Die übrigen Teilchen ergeben sich durch Abzählen, wobei von einem Oxidations- oder Reduktionsmittel, das auch anders beteiligt ist, noch mehr hinzukommen kann:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>In Ionen geschrieben, heben sich die Ionen, die unverändert auf beiden Seiten stehen, weg (%1); übrig bleibt die verkürzte Ionengleichung:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>Mit den Zuschauerionen wieder ergänzt, als Teilchen des Satzes:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>Ihre Eingabe: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>Ihre Koeffizienten gleichen die Gleichung aus: Jedes Element und die Ladung ergeben auf beiden Seiten dieselbe Summe.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>Ihre Koeffizienten gleichen die Gleichung aus, haben aber einen gemeinsamen Teiler: Teilen Sie sie durch %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>Ihre Koeffizienten gleichen %1 nicht aus. Jede Zeile: die linke Seite (Koeffizient × Anzahl) | die rechte Seite.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>Ihre Koeffizienten sind alle 0: Es gibt keine Gleichung zu prüfen.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>Terme ohne Koeffizienten zählen als 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>Unten wird die Gleichung von Anfang an ausgeglichen.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>Von den ausgeglichenen Gleichungen, die jedes Teilchen auf der Seite lassen, auf der es eingegeben wurde, hat die gezeigte die wenigsten Oxidationszahlen, die sich ändern, sodass nur die Redoxpaare reagieren.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>Mehrere ausgeglichene Gleichungen lassen jedes Teilchen auf der Seite, auf der es eingegeben wurde: Ihr Verhältnis hängt von den Bedingungen ab, daher ist keine von ihnen allein die Lösung.</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>Geschrieben von</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>den Molvane-Entwicklern</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idee und chemische Beratung</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Für Schülerinnen, Schüler</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>und Lehrkräfte im Fach Chemie</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. Die Stoffe dürfen in beliebiger Reihenfolge eingegeben werden.</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>Die Reihenfolge spielt keine Rolle.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. Elementsymbole brauchen die richtige Groß- und Kleinschreibung.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>Beispiel: H wird als Wasserstoff erkannt, h dagegen nicht.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>Gültig sind die Elemente Z=1 bis 103.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. Indizes werden als normale Zahlen eingegeben.  Klammern sind </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>erlaubt, aber oft nicht nötig.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. Drei Arten von Klammern dürfen beliebig verschachtelt werden:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }, ( ) und [ ].  Die Reihenfolge ist beliebig, aber jede </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>Klammer muss am Ende geschlossen sein.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. Ionenladungen werden mit dem Vorzeichen zuerst und danach dem </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>Betrag eingegeben.  (CO3)-2 und CO3-2 sind also gültig, (CO3)2-</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>nicht. Ist die Ladung eins, genügt das Vorzeichen: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+, OH- und H+ sind gültig.  Ionenladungen stehen außerhalb </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>der Klammern.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. Kristallwasser, andere angelagerte Moleküle oder Doppelsalze </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>werden mit einem Punkt (.) oder einem Unterstrich (_) </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>angehängt.  Beispiele: NiSO4.7H2O oder CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. An Ionen darf nichts mit Punkt oder Unterstrich </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>angehängt werden.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. Eine Verbindung darf keine Zahl größer als 999 enthalten.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. Formeln aus anderen Programmen dürfen unverändert eingegeben </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>werden.  Tief- und Hochgestelltes wird als Zahl und Ladung gelesen: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O, SO₄²⁻ und Fe³⁺ als H2O, SO4-2 und Fe+3.  Eine Ladung darf </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>auch nach dem Zeichen ^ stehen: SO4^2- und Fe^3+.  Ein Mittelpunkt (·)</translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>ersetzt den Punkt, und eine Zustandsangabe am Ende, (s), (l), (g) </translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>oder (aq), wird ignoriert.  Eine ganze Gleichung wie </translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 darf in ein Feld eingefügt </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>oder getippt werden; sie füllt dieses Feld und die folgenden.  Fe3+ </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>liest Regel 5 als drei Eisenatome mit der Ladung +1; für das Ion </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>geben Sie Fe+3 oder Fe³⁺ ein.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16, Version 1.0, wurde von den Molvane-Entwicklern </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>geschrieben, die auch die Idee und die chemische Beratung beitrugen.  </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>Es ist ein freies Programm des Molvane-Projekts für Schülerinnen, </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>Schüler und Lehrkräfte der Chemie.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>Dieses Programm nimmt bis zu zehn Teilchen entgegen und </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>erstellt eine oder mehrere ausgeglichene Reaktionsgleichungen.  </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>Gibt es für die Teilchen keine ausgeglichene Gleichung, so </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>erfahren Sie, dass keine möglich ist.  Weil es Gleichungen so </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>schnell ausgleicht, ist das Programm ein nützliches Werkzeug für </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>Schüler und Lehrkräfte gleichermaßen!</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Hinweise zur Bedienung von Molvane:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  Mit der [Enter]-Taste gelangen Sie bei der Eingabe </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     zum nächsten Feld.  Nach dem letzten Teilchen </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     wählt ein weiteres [Enter] automatisch </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [Weiter].</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  Die Analyse der Teilchen enthält mehrere nützliche </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     Angaben, darunter die molare Masse jedes</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     Teilchens.  Mit ihr können Sie auch prüfen, ob Sie</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     die Formeln richtig getippt haben.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  Sind mehrere ausgeglichene Gleichungen möglich, gibt es</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     oft keine eindeutige Antwort.  Verschiedene Sätze unabhängiger</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     Gleichungen sind möglich.  Das Programm bevorzugt keinen</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     bestimmten Satz.  Geben Sie die Stoffe in anderer Reihenfolge</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     ein, sehen Sie wahrscheinlich andere Gleichungen.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  Wird ein Eingabefeld rot, nachdem Sie alle Formeln</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     eingegeben haben und fortfahren wollten, enthält die Formel</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     einen Fehler.  Bewegen Sie den Mauszeiger über das rote Feld,</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     erscheint der Grund des Fehlers.  Sie können ihn beheben</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     und fortfahren.  S2- wird übrigens als S2-1 gelesen.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  Das Programm weiß nicht, ob eine Formel chemisch sinnvoll ist.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     Tippen Sie H20 (H-zwei-null), obwohl H2O gemeint war</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (H-zwei-O), nimmt das Programm H20 an</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (H-zwanzig) und versucht, damit eine Gleichung</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     aufzustellen.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>In ganzen Gleichungen darf ein Koeffizient an der Formel </translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>Formel und vor einem Großbuchstaben, einer Klammer oder einem </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>Koeffizienten mit Formel trennt die Terme, mit Hinweis: H2+O2=H2O und </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>und Brüche als Koeffizienten werden abgelehnt, </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>nichts wird eingefügt.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>stehen (2H2O), und =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ und –&gt; </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>sind auch Pfeile, auch direkt am Term (O2--&gt;H2O); bei e---&gt; und </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>MnO4^--&gt; bleibt ein - die Ladung.  Ein + ohne Leerzeichen nach einer </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>2Na+Cl2=2NaCl werden termweise gelesen, Na+ + Cl- = NaCl, Fe+3, </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>Fe+++ und Na+(aq)+Cl-(aq) bleiben geladen.  Leere Seiten oder Terme </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>Zwei Schreibweisen desselben Teilchens (Fe+++ und Fe+3) ergeben einen Hinweis.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>Eine eingefügte vollständige Reaktionsgleichung behält ihre Seiten: Von den ausgeglichenen Gleichungen, in denen jeder Stoff auf der Seite steht, auf der er eingegeben wurde, wird die gezeigt, in der sich die wenigsten Oxidationszahlen ändern, sodass nur die Redoxpaare reagieren (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O ergibt 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). Ein Hinweis sagt, wenn mehrere Gleichungen die Seiten behalten und ihr Verhältnis nicht festliegt, oder wenn keine es tut und welche Stoffe die Seite gewechselt haben. In der Gleichung eingegebene Koeffizienten werden geprüft, und ein Hinweis sagt, ob sie stimmen.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>Feld %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>Feld %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>Vorgeschlagene Schreibweise übernehmen</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 übernehmen</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>Warum es keine Gleichung gibt</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>In der passenden Lösung ausgleichen</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>Alle &amp;unabhängigen Gleichungen</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>Alle unabhängigen Gleichungen</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>Sie lässt sich in basischer Lösung ausgleichen.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>Sie lässt sich in saurer Lösung ausgleichen.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>In &amp;basischer Lösung ausgleichen</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>In s&amp;aurer Lösung ausgleichen</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>Teilchen %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>Feld %1 fasst höchstens %2 Zeichen; es wurde nichts eingefügt.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>Die Gleichung hat %n Teilchen, mehr als die Felder %1 bis %2 fassen.</numerusform>
            <numerusform>Die Gleichung hat %n Teilchen, mehr als die Felder %1 bis %2 fassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>Die Gleichung hat %n Teilchen; mit den Feldern davor sind es %1, weniger als die %2, die diese Reaktion braucht.</numerusform>
            <numerusform>Die Gleichung hat %n Teilchen; mit den Feldern davor sind es %1, weniger als die %2, die diese Reaktion braucht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation> (1 weiterer Hinweis)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (%n weiterer Hinweis)</numerusform>
            <numerusform> (%n weitere Hinweise)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>Als LaTeX (mhchem) kopieren</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>Als Unicode kopieren</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>Als MathML kopieren</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analyse der Teilchen</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>Gleichung %1, linke Seite</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>Gleichung %1, rechte Seite</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>Gleichung %1, Pfeil</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>Die linke Seite ist mit der rechten ausgeglichen.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>Alle Gleichungen kopieren</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>Rec&amp;henweg</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Rechenweg anzeigen</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>E&amp;infache Schreibweise</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>Alle Gleichungen kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n ausgeglichene Gleichung</numerusform>
            <numerusform>%n ausgeglichene Gleichungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>Die Gleichungen wurden in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>Ausgeglichene Reaktionsgleichungen</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>&amp;Oxidationszahlen</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Rechenweg speichern</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Rechenweg drucken</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>So werden die Gleichungen gefunden</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>Der Rechenweg</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>&amp;Zurück zu den Gleichungen</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>Zurück zu den Gleichungen</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>Rechenverfahren</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>&amp;Koeffizientenvergleich</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>Koeffizientenvergleich</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>&amp;Matrixverfahren</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>Matrixverfahren</translation>
    </message>
</context>
</TS>
