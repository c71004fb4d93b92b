<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Reagent</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ładun.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>cząst.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>pierw.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>twoje współczynniki uzgadniają równanie</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>twoje współczynniki uzgadniają równanie; podziel je przez %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>twoje współczynniki nie uzgadniają równania: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>wszystkie twoje współczynniki są równe 0; nie ma równania do sprawdzenia</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>wyrazy bez współczynnika liczą się jako 1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>ładunek</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Wodór</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hel</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Beryl</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Węgiel</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azot</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Tlen</translation>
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
        <translation>Sód</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnez</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Glin</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Krzem</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>Fosfor</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Siarka</translation>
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
        <translation>Potas</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Wapń</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Skand</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Tytan</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>Wanad</translation>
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
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Kobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nikiel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Miedź</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Cynk</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gal</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>German</translation>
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
        <translation>Rubid</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Stront</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Itr</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Cyrkon</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niob</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibden</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technet</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruten</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Pallad</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebro</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Kadm</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Ind</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Cyna</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antymon</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellur</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Jod</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ksenon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Cez</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantan</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cer</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Prazeodym</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodym</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>Promet</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samar</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europ</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolin</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terb</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysproz</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holm</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erb</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Tul</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Iterb</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutet</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafn</translation>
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
        <translation>Ren</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osm</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iryd</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platyna</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtęć</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Ołów</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bizmut</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polon</translation>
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
        <translation>Frans</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Aktyn</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protaktyn</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Ameryk</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Kiur</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkel</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Kaliforn</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einstein</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Ferm</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelew</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobel</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Lorens</translation>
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
        <translation>czy chodziło o %1?</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>Wpisz wzór bez oznaczenia stanu skupienia: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>Wpisz wzór bez współczynnika: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 jest czytany jako %2 o ładunku %3; jon zapisz jako %4 lub %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 jest czytany jako %2 o ładunku %3</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 jest czytany jako %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>znak - przed --&gt; jest czytany jako ładunek %1; wstaw spację przed strzałką, jeśli to nie ładunek</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 jest czytany jako strzałka</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 i %2 to ten sam reagent zapisany na dwa sposoby</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>więcej niż jedno uzgodnione równanie zachowuje strony tak, jak je wpisano: ich stosunek nie jest ustalony (zależy od warunków), więc żadne z równań nie jest samo w sobie odpowiedzią</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>żadne uzgodnione równanie nie zachowuje każdego reagenta po tej stronie, po której go wpisano</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 powstaje, a nie jest zużywany</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 jest zużywany, a nie powstaje</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 nie bierze udziału w równaniu</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 to elektron: to jest równanie połówkowe, którego zestaw reagentów nie może opisać; uzgodnij zamiast tego całe równanie redoks</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Dla podanych reagentów nie istnieje uzgodnione równanie reakcji.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>nie podano reagentów</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>zestaw musi mieć od %1 do %2 reagentów, a nie %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>wzór %1 ma więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>lewa strona równania jest pusta</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>prawa strona równania jest pusta</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>składnik %1 po lewej stronie jest pusty</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>składnik %1 po prawej stronie jest pusty</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>równanie ma więcej niż jedną strzałkę</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>składnik %1 po lewej stronie ma współczynnik %2; współczynniki muszą być liczbami całkowitymi</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>składnik %1 po prawej stronie ma współczynnik %2; współczynniki muszą być liczbami całkowitymi</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>między stronami równania nie ma strzałki; wpisz między nimi = lub -&gt;</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 nie jest czytany jako strzałka; wpisz = lub -&gt; między stronami równania</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>Mała litera w złym miejscu w tym wzorze.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>Pierwiastek w tym reagencie nie istnieje.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>Nawiasy w tym reagencie nie są sparowane.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>W tym reagencie nie rozpoznano pierwiastków.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>Ten reagent ma więcej niż 10 pierwiastków.  10 to maksimum.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>Powtórzone reagenty są niedozwolone.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>Każdy pierwiastek musi wystąpić w co najmniej dwóch reagentach.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>Co najmniej 2 reagenty muszą mieć ładunek albo wszystkie ładunki muszą być zerowe.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>Błąd w zapisie ładunku.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>Ładunek musi leżeć między +99 a -99.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>Niedozwolony znak we wzorze.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>Oczekiwano cząsteczek solwatacyjnych lub soli podwójnej.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>Niedozwolona spacja we wzorze.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>Ten reagent zawiera pustą parę nawiasów.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>Wzór nie może zaczynać się od liczby.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>Wzór nie może zaczynać się od znaku + lub −.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>Liczba atomów w tym reagencie jest za duża.  32767 to maksimum.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>Te reagenty zawierają więcej niż 11 różnych pierwiastków.  11 to maksimum.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>Analiza reagentów</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analiza reagentów</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>Każdy reagent z ładunkiem i masą cząsteczkową oraz każdy jego pierwiastek z symbolem, liczbą i nazwą.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>Z&amp;asady</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Dla podanych reagentów nie istnieje uzgodnione równanie reakcji.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Przejrzyj</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Więcej</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>Strona 1 z 2</translation>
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
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>Obraz cząsteczki</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>Model czaszowy cząsteczki na czarnym tle: łańcuch atomów węgla, narysowanych na niebiesko, otoczony czerwonymi atomami tlenu i białymi atomami wodoru.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>twórcy programu Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Pomysł i doradztwo chemiczne</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Dla uczniów i nauczycieli</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>chemii</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>Łączna liczba związków i jonów:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>Łączna liczba związków i jonów</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>Środowisko reakcji</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>Obojętne lub niewodne</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Kwasowe</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ i H2O zostaną automatycznie dodane do listy związków.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Zasadowe</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- i H2O zostaną automatycznie dodane do listy związków.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>&amp;Pokaż analizę reagentów</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>Z&amp;asady</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>Wpisz jeden reagent w każde pole:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>Zasady wpisywania wzorów</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>Zasady wpisywania wzorów</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>O programie Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>Jeśli pole zmieni kolor na czerwony, tutaj pojawi się przyczyna.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>Powró&amp;t</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>Potwierdzenie zakończenia</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno zakończyć program?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Przejrzyj</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>Strona 2 z 2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane: uzgadnianie równań reakcji</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>Równanie lub reagenty</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>Wpisz całe równanie albo reagenty oddzielone spacjami.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Środowisko</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>obojętne</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>środowisko kwasowe</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>środowisko zasadowe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>Kopiuj HTML</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Kopiuj LaTeX</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>Kopiuj MathML</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analiza reagentów</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>Ostatnie równania</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>Wszystko jest liczone na tym urządzeniu; nic, co wpiszesz, nie jest nigdzie wysyłane.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>Wpisz równanie, aby je uzgodnić.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>W środowisku kwasowym:</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>W środowisku zasadowym:</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>Uzgodnij w środowisku kwasowym</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>Uzgodnij w środowisku zasadowym</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>Tylko rozwiązanie zerowe uzgadnia każdy wiersz.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>Nie ma czego uzgadniać.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Reagent</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ładunek</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>Masa molowa</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Pierwiastek</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>Tekst jest za długi.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>Uzgodnione.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>Niezależne uzgodnione równania: %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Dla podanych reagentów nie istnieje uzgodnione równanie reakcji.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>Jeden z reagentów nie został przyjęty.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>Nie udało się odczytać tekstu.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Skopiowano: %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>Kopiowanie nie jest tu dozwolone.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>Nie udało się wczytać modułu obliczeń.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Karta pracy</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>Reakcje, jedna w wierszu</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>Jak w pliku wsadowym: całe równanie albo reagenty, na początku --acidic lub --basic; wiersz zaczynający się od # jest pomijany.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>Ziarno losowania kolejności (nieobowiązkowe)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>Liczba całkowita ustawia reakcje w kolejności z niej wylosowanej; puste pole zachowuje ich kolejność.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>Utwórz kartę pracy</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Pominięte wiersze</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>Drukuj zadania</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>Zapisz zadania jako HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Drukuj odpowiedzi</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>Zapisz odpowiedzi jako HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>Reakcje na karcie pracy: %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>Nie udało się uzgodnić żadnej reakcji.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Ziarno musi być liczbą całkowitą od 0 do 18446744073709551615.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>Nie udało się utworzyć karty pracy.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>Zapisz literę dla każdego nieznanego współczynnika, z reagentami po podanych stronach:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>Atomy pokazują, które reagenty są zużywane, a które powstają: %1 po lewej, %2 po prawej.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>Zapisz literę dla każdego nieznanego współczynnika:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>W środowisku kwasowym może brać udział także %1.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>W środowisku zasadowym może brać udział także %1.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>Każdy pierwiastek musi mieć tyle samo atomów po lewej, co po prawej stronie:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>Ładunki, czyli ładunek każdego jonu razy jego litera, muszą dawać tę samą sumę po obu stronach:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 występuje w największej liczbie równań pierwiastków (%2), więc przyjmujemy jego współczynnik równy 1:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 występuje w tylu równaniach pierwiastków co każdy inny reagent i ma najwięcej atomów, więc przyjmujemy jego współczynnik równy 1:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 jest pierwszym z reagentów występujących w największej liczbie równań pierwiastków, więc przyjmujemy jego współczynnik równy 1:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>W równaniu dla %1 nieznane jest tylko %2: %3, więc %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>W równaniu dla %1 nieznane jest tylko %2: %3, więc %4 i %5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>Żadne równanie nie ma już tylko jednej niewiadomej, więc rozwiązujemy razem równania dla %1:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>Rozwiązane razem dają %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>Niektóre współczynniki są ułamkami: mnożymy wszystkie przez %1, najmniejszą wspólną wielokrotność mianowników %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: %2 nie bierze udziału w reakcji.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 jest ujemne: %2 powstaje, a nie jest zużywane, więc przechodzi na prawą stronę.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 jest ujemne: %2 jest zużywane, a nie powstaje, więc przechodzi na lewą stronę.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>Policz atomy każdego pierwiastka po obu stronach, współczynnik × atomy:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>Policz atomy każdego pierwiastka i ładunek po obu stronach, współczynnik × atomy lub ładunek:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>Każdy pierwiastek daje tę samą sumę po obu stronach, więc równanie jest uzgodnione.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>Każdy pierwiastek i ładunek dają tę samą sumę po obu stronach, więc równanie jest uzgodnione.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>ładunek</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>Niezależne równania tego zestawu: %1. Każde ma własne współczynniki, więc metoda macierzowa poniżej znajduje je wszystkie.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>Dla tego zestawu nie istnieje uzgodnione równanie, więc nie ma współczynników do znalezienia literami; metoda macierzowa poniżej pokazuje dlaczego.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>Pierwiastek tego zestawu występuje tylko w jednym reagencie, więc zestawu nie da się uzgodnić w tej postaci; metoda macierzowa poniżej pokazuje dlaczego.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>W równaniu dla %1 nieznane jest tylko %2: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>Twoje współczynniki</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>Dlaczego zestaw jest odrzucony</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>Brak równania</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>Kilka równań</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdzenie</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>Niewiadome</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>Jedno równanie na pierwiastek</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>Jeden współczynnik równy 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Podstawianie</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>Usuwanie ułamków</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Schemat reakcji</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>Zestawienie atomów</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>Jedno równanie na wiersz</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Eliminacja</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>Niewiadome swobodne</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Liczby całkowite</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>Stopnie utlenienia</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>Elektrony oddane i przyjęte</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>Równania połówkowe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>ładunek</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>zamiana</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>równanie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>Jedna niewiadoma na reagent, każdy reagent we własnej kolumnie; strony ustala się na końcu: wartość ujemna stawia reagent po lewej stronie, dodatnia po prawej.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: wprowadzone przez środowisko kwasowe.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: wprowadzone przez środowisko zasadowe.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>Ile atomów każdego pierwiastka i jaki ładunek zawiera każdy reagent:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>Litery oznaczają te reagenty:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>Każdy wiersz zestawienia daje jedno równanie: liczby z wiersza pomnożone przez niewiadome reagentów dają w sumie 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>Wiersze jak w zestawieniu: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>Wiersze łączy się tak, jak łączy się równania, aż macierz przyjmie zredukowaną postać schodkową: każdy wiersz zaczyna się od 1, swojego elementu wiodącego, położonego dalej w prawo niż w wierszu powyżej, a każda inna liczba w kolumnie elementu wiodącego jest równa 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(Długi ciąg: każdą macierz pokazano po ostatnim przekształceniu jej kolumny.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>Nie trzeba żadnego przekształcenia wierszy.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>Zredukowana postać schodkowa z zaznaczonymi elementami wiodącymi:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>Kolumny z elementem wiodącym: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>Rząd macierzy to liczba elementów wiodących, %1: tyle równań wnosi coś nowego.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>Niewiadome swobodne (kolumny bez elementu wiodącego): %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>Niewiadoma swobodna może przyjąć dowolną wartość; wartości pozostałych z niej wynikają.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>Żadna kolumna nie ma elementu wiodącego, więc nie ma równania do znalezienia.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>Liczba niezależnych równań = liczba reagentów - rząd = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1, pozostałe niewiadome swobodne równe 0: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>Równanie %1: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>Mnożymy przez %1, najmniejszą wspólną wielokrotność mianowników: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>Dzielimy przez %1, ich największy wspólny dzielnik: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>Ich największy wspólny dzielnik wynosi 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>Wyrazy ujemne na lewą stronę, dodatnie na prawą:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>Każdy wiersz: atomy lewej strony (współczynnik × liczba) | atomy prawej strony.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>Żaden reagent nie zawiera atomu ani ładunku, więc nie ma czego uzgadniać.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>Tylko %1 ma ładunek, więc nie może brać udziału w reakcji.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>Bez %1 ładunek ma tylko %2, więc nie może brać udziału w reakcji.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 występuje tylko w %2, więc %2 nie może brać udziału w reakcji.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>Bez %1 pierwiastek %2 występuje tylko w %3, więc %3 nie może brać udziału w reakcji.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>Bez %1 nie zostaje żaden reagent: jedynym rozwiązaniem jest zero każdego reagenta.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>Uzgodnić %1 można tylko wtedy, gdy nie bierze się żadnego reagenta: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>Bez %1 uzgodnić %2 można tylko wtedy, gdy nie bierze się żadnego reagenta: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>Zestaw w środowisku obojętnym zawiera reagenty z ładunkiem; z %1 da się go uzgodnić:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>W środowisku kwasowym: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>W środowisku zasadowym: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>Liczba niezależnych reakcji w tym zestawie: %1; każde uzgodnione równanie tych reagentów jest ich kombinacją.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>Taka, w której biorą udział wszystkie reagenty: %1, podzielona przez największy wspólny dzielnik:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>To jedna z nieskończenie wielu: każda kombinacja jest uzgodniona, a chemia nie wyróżnia żadnej z nich.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>Żadna kombinacja nie obejmuje wszystkich reagentów: %1 nie bierze udziału w żadnej z nich.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>Żadna kombinacja nie obejmuje wszystkich reagentów: %1 nie biorą udziału w żadnej z nich.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>Niektóre współczynniki są ułamkami o mianowniku %1: mnożymy wszystkie przez %1.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 występuje tylko w %2.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 występują tylko w %2.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>Zatem w reakcji nie może brać udziału %1 i zestaw zostaje odrzucony.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>Równania poniżej dotyczą zestawu bez %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>Dla zestawu bez %1:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: %2 nie bierze udziału.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: %2 nie biorą udziału.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>Zestaw nie zawiera reagentów z ładunkiem; po dodaniu H2O da się go uzgodnić:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>Spośród %1 uzgodnienie umożliwia tylko dodanie %2:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>Z %1: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>Zasady, po kolei: pierwiastek w stanie wolnym 0; jon jednopierwiastkowy – jego ładunek; sól znanych jonów – stopnie utlenienia samych jonów; F −1; grupa 1 +1, grupa 2 +2, Al +3; H +1 (−1 w wodorkach metali); O −2; ostatni pierwiastek – tyle, by suma stopni utlenienia była równa ładunkowi.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>w</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 jest solą znanych jonów, a każdy jon zachowuje własne stopnie utlenienia: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: zasady ustalają tylko średni stopień utlenienia %2, %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: zasady nie rozróżniają %2, więc przypisuje się im średni stopień utlenienia ich atomów, %3, a nie własne stopnie utlenienia.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 ulega utlenieniu: jego stopień utlenienia rośnie z %2 do %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 ulega redukcji: jego stopień utlenienia maleje z %2 do %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 ulega jednocześnie utlenieniu i redukcji, z %2 do %3 i do %4: to dysproporcjonowanie.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 przechodzi z %2 i z %3 do %4: to synproporcjonowanie.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 jest utleniaczem; elektrony przyjęte na jednostkę wzoru: %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 jest reduktorem; elektrony oddane na jednostkę wzoru: %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 jest utleniaczem.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 jest reduktorem.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 jest jednocześnie utleniaczem i reduktorem.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>Elektrony oddane: %1; elektrony przyjęte: %2, w uzgodnionym równaniu.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>Zmiany %1 opierają się na średnich stopniach utlenienia, których zasady dokładniej nie ustalają.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>Równanie rozdziela się na równanie połówkowe utleniania i równanie połówkowe redukcji, każde uzgadniane osobno w środowisku %1.</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>kwasowym</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>zasadowym</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>Równanie połówkowe utleniania:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>Równanie połówkowe redukcji:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>Co ulega utlenieniu lub redukcji i co powstaje:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>Uzgodnij %1:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>Uzgodnij O za pomocą H2O:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>Uzgodnij H za pomocą H+:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>W środowisku zasadowym dodaj do obu stron tyle OH−, ile jest H+:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ i OH− tworzą H2O; skreśl wodę występującą po obu stronach:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>Ładunek wynosi %1 po lewej i %2 po prawej stronie: dodaj %3 e−, aby go uzgodnić:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>Liczba atomów %1 już się zgadza.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>Pomnóż równanie połówkowe utleniania przez %1, a równanie połówkowe redukcji przez %2, aby elektronów oddanych było tyle, co przyjętych: %3, ich najmniejsza wspólna wielokrotność:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>Dodaj równania połówkowe:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>Skreśl to, co występuje po obu stronach, najpierw elektrony:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>Równań połówkowych nie da się zapisać reagentami tego zestawu, więc współczynniki dobiera się metodą bilansu elektronowego.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1, reduktor, podwyższa stopień utlenienia o %2 na jednostkę wzoru: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1, utleniacz, obniża stopień utlenienia o %2 na jednostkę wzoru: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>Najmniejsza wspólna wielokrotność %1 i %2 to %3: %4 %5 na %6 %7, aby elektronów oddanych było tyle, co przyjętych.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>Pozostałe reagenty dobiera się, porównując liczby atomów; może to dodać więcej utleniacza lub reduktora, który bierze udział w reakcji także w inny sposób:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>W zapisie jonowym jony występujące po obu stronach bez zmian skracają się (%1) i zostaje skrócone równanie jonowe:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>Po dodaniu z powrotem jonów, które nie biorą udziału w reakcji, w postaci reagentów zestawu:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>Wpisano: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>Twoje współczynniki uzgadniają równanie: każdy pierwiastek i ładunek dają tę samą sumę po obu stronach.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>Twoje współczynniki uzgadniają równanie, ale mają wspólny dzielnik: podziel je przez %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>Przy twoich współczynnikach nie zgadza się %1. Każdy wiersz: lewa strona (współczynnik × liczba) | prawa strona.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>Wszystkie twoje współczynniki są równe 0: nie ma równania do sprawdzenia.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>Wyrazy bez współczynnika liczą się jako 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>Poniżej równanie jest uzgadniane od początku.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>Spośród uzgodnionych równań, w których każdy reagent stoi po tej stronie, po której go wpisano, pokazane ma najmniej zmieniających się stopni utlenienia, tak aby reagowały tylko pary redoks.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>Kilka uzgodnionych równań zachowuje każdy reagent po tej stronie, po której go wpisano: ich stosunek zależy od warunków, więc żadne z nich nie jest samo w sobie odpowiedzią.</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>twórcy programu Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Pomysł i doradztwo chemiczne</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Dla uczniów i nauczycieli</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>chemii</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. Reagenty można wpisywać w dowolnej kolejności.  Kolejność</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>nie ma znaczenia.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. Symbole pierwiastków wymagają poprawnej wielkości liter.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>Przykład: H jest rozpoznawany jako wodór, a h nie jest.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>Dozwolone są pierwiastki od Z=1 do 103.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. Indeksy wpisuje się jako zwykłe liczby.  Nawiasy wolno </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>stosować, ale często nie są potrzebne.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. Można stosować trzy rodzaje nawiasów w dowolnej hierarchii:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }, ( ) i [ ].  Można je zagnieżdżać w dowolnej kolejności, ale </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>wszystkie muszą zostać zamknięte.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. Ładunek jonu wpisuje się najpierw znakiem, potem </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>wartością.  Zatem (CO3)-2 i CO3-2 są poprawne; (CO3)2-</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>nie. Jeśli ładunek wynosi jeden, wystarczy znak: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+, OH- i H+ są poprawne.  Ładunek jonu stoi poza </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>nawiasami.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. Wodę krystalizacyjną, inne cząsteczki solwatacyjne, a nawet </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>sole podwójne wpisuje się po kropce (.) lub </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>podkreślniku (_).  Przykłady: NiSO4.7H2O lub CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. Do jonów nie wolno dołączać reagentów kropką </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>ani podkreślnikiem.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. W związku nie może wystąpić liczba większa niż 999.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. Wzory skopiowane z innych programów można wpisać bez </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>zmian.  Indeksy dolne i górne są czytane jako liczby i ładunki: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O, SO₄²⁻ i Fe³⁺ jako H2O, SO4-2 i Fe+3.  Ładunek może </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>też stać po daszku: SO4^2- i Fe^3+.  Kropka środkowa (·) </translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>zastępuje kropkę, a końcowy stan skupienia (s), (l), (g) </translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>lub (aq) jest pomijany.  Całe równanie, np. </translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2, można wkleić lub wpisać </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>w jedno pole; wypełnia ono to pole i następne.  Fe3+ jest czytany </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>według zasady 5 jako trzy atomy żelaza o ładunku +1; jon </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>wpisz jako Fe+3 lub Fe³⁺.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16, wersję 1.0, napisali twórcy programu Molvane, </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>którzy opracowali też jego pomysł i doradztwo chemiczne.  To </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>wolny program, stworzony przez projekt Molvane dla uczniów i </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>nauczycieli chemii.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>Program przyjmuje do dziesięciu reagentów i </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>tworzy jedno lub więcej uzgodnionych równań reakcji.  Jeśli </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>dla podanych reagentów nie ma uzgodnionego równania, </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>program informuje, że nie da się go utworzyć.  Dzięki szybkiemu </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>uzgadnianiu równań program jest przydatnym narzędziem </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>zarówno dla uczniów, jak i nauczycieli!</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Wskazówki do programu Molvane:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  Klawisz [Enter] przenosi do następnego pola podczas </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     wpisywania reagentów.  Po ostatnim reagencie </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     naciśnij [Enter] jeszcze raz, aby wybrać </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [Dalej].</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  Analiza reagentów zawiera kilka przydatnych </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     informacji, w tym masę cząsteczkową</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     każdego reagentu.  Pozwala też sprawdzić,</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     czy wzory zostały dobrze wpisane.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  Gdy możliwe jest więcej niż jedno uzgodnione równanie,</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     często nie ma jednej odpowiedzi.  Możliwe są różne zestawy</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     niezależnych równań.  Program nie wybiera żadnego</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     z nich.  Wpisz reagenty w innej kolejności, a zapewne</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     zobaczysz inne równania końcowe.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  Jeśli pole zmieni kolor na czerwony po wpisaniu wszystkich</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     wzorów i próbie przejścia dalej, to we wzorze</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     jest jakiś błąd.  Wskazanie czerwonego pola kursorem myszy</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     pokaże przyczynę błędu.  Możesz go poprawić</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     i przejść dalej.  Ponadto S2- jest czytany jako S2-1.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  Program nie odróżnia dobrych wzorów od złych.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     Jeśli wpiszesz H20 (ha-dwa-zero) zamiast H2O</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (ha-dwa-o), program uzna, że chodzi o H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (ha-dwadzieścia), i spróbuje ułożyć z nim</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     równanie.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>W całym równaniu współczynnik może przylegać do wzoru (2H2O), </translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>nawiasem lub współczynnikiem ze wzorem rozdziela składniki, z </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>uwagą: H2+O2=H2O i 2Na+Cl2=2NaCl są czytane składnik po </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>współczynnik jest odrzucany </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>i nic nie zostaje wklejone.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>a =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ i –&gt; też są strzałkami, </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>także przy samym składniku (O2--&gt;H2O), ale e---&gt; i MnO4^--&gt; </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>zachowują ładunek.  Znak + bez spacji po wzorze i przed wielką literą, </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>składniku, a Na+ + Cl- = NaCl, Fe+3, Fe+++ i Na+(aq)+Cl-(aq) </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>zachowują ładunki.  Pusta strona lub pusty składnik albo ułamek jako </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>Dwa zapisy tego samego reagenta (Fe+++ i Fe+3) dostają uwagę.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>Wklejone całe równanie zachowuje swoje strony: spośród uzgodnionych równań, w których każda substancja stoi po stronie, po której ją wpisano, pokazane jest to, w którym zmienia się najmniej stopni utlenienia, tak że reagują tylko pary redoks (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O daje 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). Uwaga informuje, gdy kilka równań zachowuje strony, a ich stosunek nie jest ustalony, albo gdy żadne ich nie zachowuje i które substancje zmieniły stronę. Współczynniki wpisane w równaniu są sprawdzane, a uwaga mówi, czy są poprawne.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>Powró&amp;t</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>Pole %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>Pole %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>Użyj proponowanego zapisu</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Użyj %1</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>Dlaczego nie ma równania</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>Uzgodnij w środowisku, w którym się da</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>Wszystkie &amp;niezależne równania</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>Wszystkie niezależne równania</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>Da się je uzgodnić w środowisku zasadowym.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>Da się je uzgodnić w środowisku kwasowym.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>Uzgodnij w środowisku zasadow&amp;ym</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>Uz&amp;godnij w środowisku kwasowym</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>Reagent %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>Pole %1 mieści najwyżej %2 znaków; nic nie wklejono.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>Równanie ma %n reagent, więcej niż mieszczą pola od %1 do %2.</numerusform>
            <numerusform>Równanie ma %n reagenty, więcej niż mieszczą pola od %1 do %2.</numerusform>
            <numerusform>Równanie ma %n reagentów, więcej niż mieszczą pola od %1 do %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>Równanie ma %n reagent; z polami przed nim to %1, mniej niż %2 potrzebne tej reakcji.</numerusform>
            <numerusform>Równanie ma %n reagenty; z polami przed nim to %1, mniej niż %2 potrzebne tej reakcji.</numerusform>
            <numerusform>Równanie ma %n reagentów; z polami przed nim to %1, mniej niż %2 potrzebne tej reakcji.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>Uwaga: </translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation> (jeszcze 1 uwaga)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (jeszcze %n uwaga)</numerusform>
            <numerusform> (jeszcze %n uwagi)</numerusform>
            <numerusform> (jeszcze %n uwag)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>Kopiuj jako LaTeX (mhchem)</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>Kopiuj jako Unicode</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>Kopiuj jako MathML</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Zapisz wyniki</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Pliki HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Drukuj wyniki</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analiza reagentów</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>Równanie %1, lewa strona</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>Równanie %1, prawa strona</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>Równanie %1, strzałka</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>Lewa strona jest uzgodniona z prawą.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>Kopiuj wszystkie równania</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Rozwiązanie</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Zapi&amp;sz…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>Zwykły z&amp;apis</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>Zwykły rozmiar</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>Kopiuj wszystkie równania</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n uzgodnione równanie reakcji</numerusform>
            <numerusform>%n uzgodnione równania reakcji</numerusform>
            <numerusform>%n uzgodnionych równań reakcji</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>Równania skopiowano do schowka.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>Uzgodnione równania reakcji</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Nie udało się zapisać.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>Stopnie &amp;utlenienia</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>Zapi&amp;sz…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Zapisz rozwiązanie</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Drukuj rozwiązanie</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>Jak znajduje się równania</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>&amp;Powrót do równań</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>Powrót do równań</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Pliki HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Nie udało się zapisać.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>Metoda rozwiązania</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>Metoda &amp;algebraiczna</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>Metoda algebraiczna</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>Metoda &amp;macierzowa</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>Metoda macierzowa</translation>
    </message>
</context>
</TS>
