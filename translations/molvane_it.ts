<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elem.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>molecol.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>i tuoi coefficienti bilanciano l&apos;equazione</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>i tuoi coefficienti bilanciano l&apos;equazione; dividili per %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>i tuoi coefficienti non bilanciano l&apos;equazione: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>i tuoi coefficienti sono tutti 0; non c&apos;è un&apos;equazione da verificare</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>i termini senza coefficiente contano come 1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carica</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Idrogeno</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Elio</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Litio</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Berillio</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Boro</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbonio</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azoto</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Ossigeno</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluoro</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodio</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesio</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alluminio</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicio</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>Fosforo</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Zolfo</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Cloro</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potassio</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Scandio</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titanio</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>Vanadio</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Cromo</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganese</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalto</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nichel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinco</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallio</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanio</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsenico</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selenio</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Bromo</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Kripton</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>Rubidio</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Stronzio</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Ittrio</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconio</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niobio</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibdeno</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Tecnezio</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Rutenio</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rodio</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmio</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Indio</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Stagno</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimonio</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellurio</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iodio</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xeno</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Cesio</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Bario</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantanio</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cerio</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodimio</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodimio</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>Promezio</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samario</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europio</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinio</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbio</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Disprosio</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Olmio</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbio</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Tulio</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Itterbio</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutezio</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Afnio</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantalio</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsteno</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Renio</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmio</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridio</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platino</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Tallio</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Piombo</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuto</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonio</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astato</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Francio</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Attinio</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Torio</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protoattinio</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uranio</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Nettunio</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutonio</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Americio</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curio</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkelio</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Californio</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einsteinio</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Fermio</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelevio</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobelio</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Laurenzio</translation>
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
        <translation>forse intendevi %1?</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>Scrivi la formula senza lo stato fisico: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>Scrivi la formula senza il coefficiente: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 è letto come %2 con carica %3; per lo ione scrivi %4 o %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 è letto come %2 con carica %3</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 è letto come %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>il - prima di --&gt; è letto come la carica di %1; metti uno spazio prima della freccia se non è una carica</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 è letto come una freccia</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 e %2 sono la stessa specie scritta in due modi</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>più di un’equazione bilanciata mantiene i lati come sono stati scritti: il loro rapporto non è fisso (dipende dalle condizioni), quindi nessuna delle equazioni è da sola la risposta</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>nessuna equazione bilanciata mantiene ogni specie sul lato in cui è scritta</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 si forma, non si consuma</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 si consuma, non si forma</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 non partecipa all’equazione</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 è un elettrone: questa è una semireazione, che un insieme di specie non può contenere; bilancia invece l&apos;intera equazione redox</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Non esiste un&apos;equazione bilanciata per queste specie chimiche.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>nessuna specie indicata</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>l&apos;insieme deve avere da %1 a %2 specie in tutto, non %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>la formula %1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>il membro di sinistra dell&apos;equazione è vuoto</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>il membro di destra dell&apos;equazione è vuoto</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>il termine %1 del membro di sinistra è vuoto</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>il termine %1 del membro di destra è vuoto</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>l&apos;equazione ha più di una freccia</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>il termine %1 del membro di sinistra ha il coefficiente %2; i coefficienti devono essere numeri interi</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>il termine %1 del membro di destra ha il coefficiente %2; i coefficienti devono essere numeri interi</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>nessuna freccia tra i membri dell&apos;equazione; scrivi = o -&gt; tra di essi</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 non è letto come una freccia; scrivi = o -&gt; tra i membri dell&apos;equazione</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>Lettera minuscola fuori posto in questa formula.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>Un elemento di questa specie non esiste.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>Le parentesi di questa specie non si chiudono.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>Nessun elemento riconosciuto in questa specie.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>Questa specie ha più di 10 elementi.  10 è il massimo.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>Le specie ripetute non sono ammesse.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>Ogni elemento deve comparire in almeno due specie.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>Almeno 2 specie devono avere carica, oppure tutte le cariche devono essere zero.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>Errore nella scrittura della carica.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>La carica deve essere tra +99 e -99.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>Carattere non valido nella formula.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>Attese molecole di solvatazione o un sale doppio.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>Spazio non valido nella formula.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>Questa specie ha una coppia di parentesi vuota.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>Una formula non può iniziare con un numero.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>Una specie non può iniziare con un segno.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>Un numero di atomi di questa specie è troppo grande.  32767 è il massimo.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>Queste specie hanno più di 11 elementi diversi.  11 è il massimo.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>Analisi delle specie chimiche</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analisi delle specie</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>Ogni specie con la sua carica e massa molecolare, e ogni suo elemento con simbolo, quantità e nome.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Non esiste un&apos;equazione bilanciata per queste specie chimiche.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Ri&amp;vedi</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>A&amp;ltro</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Ri&amp;comincia</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>Pagina 1 di 2</translation>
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
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>Immagine di una molecola</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>Un modello compatto di una molecola su sfondo nero: una catena di atomi di carbonio, in ciano, circondata da atomi di ossigeno rossi e di idrogeno bianchi.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Scritto da</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>gli sviluppatori di Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idea e consulenza chimica</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Fatto per gli studenti e i docenti</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>di chimica</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Comincia</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>Numero totale di composti e ioni:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>Numero totale di composti e ioni</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>Ambiente di reazione</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>Neutro o non acquoso</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Acido</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ e H2O saranno aggiunti automaticamente alla lista dei composti.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basico</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- e H2O saranno aggiunti automaticamente alla lista dei composti.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>&amp;Mostra l&apos;analisi delle specie</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>Scrivi una sola specie chimica per casella:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>Regole per scrivere le formule</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>Regole per scrivere le formule</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>Informazioni su Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>Se una casella diventa rossa, qui compare il motivo.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;Torna</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>Ri&amp;vedi</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Ri&amp;comincia</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>Pagina 2 di 2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane: bilanciamento delle equazioni chimiche</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>Equazione o specie</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>Scrivi un’equazione intera o le specie separate da spazi.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutro</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>ambiente acido</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>ambiente basico</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>Copia HTML</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Copia LaTeX</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>Copia MathML</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Procedimento</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analisi delle specie</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>Equazioni recenti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>Tutto è calcolato su questo dispositivo; nulla di ciò che scrivi viene inviato.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>Scrivi un’equazione per bilanciarla.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>In ambiente acido:</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>In ambiente basico:</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>Bilancia in ambiente acido</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>Bilancia in ambiente basico</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>Solo la soluzione nulla bilancia ogni riga.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>Non c’è nulla da bilanciare.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>Il testo è troppo lungo.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>Bilanciata.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>Equazioni bilanciate indipendenti: %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Non esiste un&apos;equazione bilanciata per queste specie chimiche.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>Una specie non è stata accettata.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>Non è stato possibile leggere il testo.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiato: %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>Qui non è permesso copiare.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>Non è stato possibile caricare il motore di calcolo.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Scheda di esercizi</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>Reazioni, una per riga</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>Come in un file batch: un’equazione intera o le specie, precedute da --acidic o --basic; una riga che inizia con # viene saltata.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>Seme per mescolare (facoltativo)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>Un numero intero mette le reazioni in un ordine ricavato da esso; vuoto, l’ordine resta quello dato.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>Crea la scheda</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Righe saltate</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>Stampa gli esercizi</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>Salva gli esercizi come HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Stampa le soluzioni</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>Salva le soluzioni come HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>Reazioni nella scheda: %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>Nessuna reazione è stata bilanciata.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Il seme deve essere un numero intero da 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>Non è stato possibile creare la scheda.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>Scrivi una lettera per ogni coefficiente incognito, con le specie sui lati indicati:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>Gli atomi mostrano quali specie si consumano e quali si formano: %1 a sinistra, %2 a destra.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>Scrivi una lettera per ogni coefficiente incognito:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>In ambiente acido può partecipare anche %1.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>In ambiente basico può partecipare anche %1.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>Ogni elemento deve avere tanti atomi a sinistra quanti a destra:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>Le cariche, la carica di ogni ione per la sua lettera, devono dare la stessa somma sui due lati:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 compare nel maggior numero di equazioni degli elementi (%2), quindi il suo coefficiente vale 1:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 compare in tante equazioni degli elementi quante ogni altra specie e ha più atomi, quindi il suo coefficiente vale 1:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 è la prima delle specie che compaiono nel maggior numero di equazioni degli elementi, quindi il suo coefficiente vale 1:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>Nell&apos;equazione di %1 solo %2 è incognito: %3, quindi %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>Nell&apos;equazione di %1 solo %2 è incognito: %3, quindi %4 e %5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>Nessuna equazione ha una sola incognita, quindi si risolvono insieme le equazioni di %1:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>Risolte insieme, danno %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>Alcuni coefficienti sono frazioni: moltiplicali tutti per %1, il minimo comune multiplo dei denominatori %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: %2 non partecipa alla reazione.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 è negativo: %2 si forma, non si consuma, quindi va a destra.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 è negativo: %2 si consuma, non si forma, quindi va a sinistra.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>Conta gli atomi di ogni elemento sui due lati, coefficiente × atomi:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>Conta gli atomi di ogni elemento e la carica sui due lati, coefficiente × atomi o carica:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>Ogni elemento dà la stessa somma sui due lati, quindi l&apos;equazione è bilanciata.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>Ogni elemento e la carica danno la stessa somma sui due lati, quindi l&apos;equazione è bilanciata.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carica</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>Equazioni indipendenti di questo insieme: %1. Ognuna ha i propri coefficienti, quindi il metodo matriciale qui sotto le trova tutte.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>Per questo insieme non esiste alcuna equazione bilanciata, quindi non ci sono coefficienti da trovare con le lettere; il metodo matriciale qui sotto mostra perché.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>Un elemento di questo insieme è in una sola specie, quindi l&apos;insieme non si può bilanciare così com&apos;è; il metodo matriciale qui sotto mostra perché.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>Nell&apos;equazione di %1 solo %2 è incognito: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>I tuoi coefficienti</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>Perché l&apos;insieme viene rifiutato</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>Nessuna equazione</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>Più equazioni</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>Le incognite</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>Un&apos;equazione per elemento</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>Un coefficiente uguale a 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Sostituzione</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>Eliminazione delle frazioni</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>Il risultato</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Schema della reazione</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>Conteggio degli atomi</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>Un&apos;equazione per riga</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Riduzione a scala</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>Incognite libere</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Numeri interi</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>Numeri di ossidazione</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>Elettroni ceduti e acquistati</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>Semireazioni</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>la carica</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>scambia</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>equazione</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>Un&apos;incognita per specie, ogni specie in una colonna propria; i lati si decidono alla fine: un valore negativo mette la sua specie a sinistra, uno positivo a destra.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: dati dall&apos;ambiente acido.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: dati dall&apos;ambiente basico.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>Quanti atomi di ogni elemento, e quale carica, contiene ogni specie:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>Le lettere indicano queste specie:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>Ogni riga del conteggio degli atomi dà un&apos;equazione: il numero di atomi di ogni specie per la sua incognita, il tutto sommato, fa 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>Righe come nel conteggio degli atomi: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>Le righe si combinano, come si combinano le equazioni, finché la matrice è in forma a scala ridotta: ogni riga inizia con un 1, il suo pivot, più a destra che nella riga sopra, e ogni altro numero nella colonna di un pivot è 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(Calcolo lungo: ogni matrice è mostrata dopo l&apos;ultima operazione della sua colonna.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>Non serve alcuna operazione sulle righe.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>Forma a scala ridotta, con i pivot segnati:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>Colonne dei pivot: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>Il rango è il numero dei pivot, %1: quante equazioni dicono qualcosa di nuovo.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>Incognite libere (colonne senza pivot): %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>Un&apos;incognita libera può assumere qualsiasi valore; i valori delle altre ne derivano.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>Nessuna colonna ha un pivot, quindi non c&apos;è alcuna equazione da trovare.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>Equazioni indipendenti = specie - rango = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1, le altre incognite libere 0: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>Equazione %1: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>Moltiplicati per %1, il minimo comune multiplo dei denominatori: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>Divisi per %1, il loro massimo comune divisore: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>Il loro massimo comune divisore è 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>Termini negativi a sinistra, positivi a destra:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>Ogni riga: gli atomi del lato sinistro (coefficiente × numero) | quelli del lato destro.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>Nessuna specie contiene atomi o cariche, quindi non c&apos;è nulla da bilanciare.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>Solo %1 ha una carica, quindi non può partecipare.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>Senza %1, solo %2 ha una carica, quindi non può partecipare.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 compare solo in %2, quindi %2 non può partecipare.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>Senza %1, %2 compare solo in %3, quindi %3 non può partecipare.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>Senza %1 non resta alcuna specie: l&apos;unica soluzione non prende nulla di nessuna specie.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>L&apos;unico modo di bilanciare %1 è non prendere nulla di nessuna specie: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>Senza %1, l&apos;unico modo di bilanciare %2 è non prendere nulla di nessuna specie: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>L&apos;insieme è in ambiente neutro e contiene specie con carica; con %1 si bilancia:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>In ambiente acido: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>In ambiente basico: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>Questo insieme ha %1 reazioni indipendenti: ogni equazione bilanciata di queste specie è una loro combinazione.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>Una in cui compare ogni specie: %1, divisa per il suo massimo comune divisore:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>È una fra infinite: ogni combinazione è bilanciata, e la chimica non ne preferisce nessuna alle altre.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>Nessuna combinazione fa partecipare tutte le specie: %1 non partecipa a nessuna di esse.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>Nessuna combinazione fa partecipare tutte le specie: %1 non partecipano a nessuna di esse.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>Alcuni coefficienti sono frazioni con denominatore %1: moltiplicali tutti per %1.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 compare solo in %2.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 compaiono solo in %2.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>Quindi la reazione non può includere %1, e l&apos;insieme viene rifiutato.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>Le equazioni qui sotto sono quelle dell&apos;insieme senza %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>Dell&apos;insieme senza %1:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: %2 non partecipa.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: %2 non partecipano.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>L&apos;insieme non contiene specie con carica; aggiungendo H2O si bilancia:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>Fra %1, solo aggiungere %2 permette di bilanciarlo:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>Con %1: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>Le regole, in ordine: un elemento da solo 0; uno ione di un solo elemento la sua carica; un sale di ioni noti i numeri propri degli ioni; F −1; gruppo 1 +1, gruppo 2 +2, Al +3; H +1 (−1 in un idruro metallico); O −2; l&apos;ultimo elemento quanto basta perché i numeri diano in somma la carica.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 è un sale di ioni noti, e ogni ione mantiene i propri numeri di ossidazione: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: le regole fissano solo il numero di ossidazione medio di %2, %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: le regole non distinguono %2, che ricevono quindi il numero di ossidazione medio dei loro atomi, %3, e non numeri propri.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 si ossida: il suo numero di ossidazione sale da %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 si riduce: il suo numero di ossidazione scende da %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 si ossida e si riduce insieme, da %2 a %3 e a %4: una dismutazione.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 passa da %2 e da %3 a %4: una comproporzione.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 è l&apos;ossidante: elettroni acquistati per unità formula, %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 è il riducente: elettroni ceduti per unità formula, %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 è l&apos;ossidante.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 è il riducente.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 è sia l&apos;ossidante sia il riducente.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>Elettroni ceduti: %1; elettroni acquistati: %2, nell&apos;equazione bilanciata.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>Le variazioni di %1 si basano su numeri di ossidazione medi, che le regole non precisano oltre.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>L&apos;equazione si divide in una semireazione di ossidazione e una semireazione di riduzione, ciascuna bilanciata per conto suo in ambiente %1.</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>acido</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>basico</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>La semireazione di ossidazione:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>La semireazione di riduzione:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>Ciò che si ossida o si riduce e ciò che forma:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>Bilancia %1:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>Bilancia O con H2O:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>Bilancia H con H+:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>In ambiente basico, aggiungi a entrambi i lati tanti OH− quanti sono gli H+:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ e OH− formano H2O; semplifica l&apos;acqua presente su entrambi i lati:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>La carica è %1 a sinistra e %2 a destra: aggiungi %3 e− per bilanciarla:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 è già bilanciato.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>Moltiplica la semireazione di ossidazione per %1 e quella di riduzione per %2, così che gli elettroni ceduti siano uguali a quelli acquistati: %3, il loro minimo comune multiplo:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>Somma le semireazioni:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>Semplifica ciò che compare su entrambi i lati, prima gli elettroni:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>Le semireazioni non si possono scrivere con le specie di questo insieme, quindi l&apos;equazione si bilancia con il metodo del numero di ossidazione.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1, il riducente, sale di %2 per unità formula: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1, l&apos;ossidante, scende di %2 per unità formula: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>Il minimo comune multiplo di %1 e %2 è %3: %4 %5 ogni %6 %7, così che gli elettroni ceduti siano uguali a quelli acquistati.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>Le altre specie si ricavano per tentativi, il che può aggiungere altro ossidante o riducente quando partecipa anche in altro modo:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>Scritti come ioni, gli ioni che compaiono invariati su entrambi i lati si semplificano (%1), e resta l&apos;equazione ionica netta:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>Con gli ioni spettatori rimessi, come specie dell&apos;insieme:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>Hai scritto: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>I tuoi coefficienti bilanciano l&apos;equazione: ogni elemento e la carica danno la stessa somma sui due lati.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>I tuoi coefficienti bilanciano l&apos;equazione, ma hanno un fattore comune: dividili per %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>I tuoi coefficienti non bilanciano %1. Ogni riga: il lato sinistro (coefficiente × numero) | il lato destro.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>I tuoi coefficienti sono tutti 0: non c&apos;è un&apos;equazione da verificare.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>I termini senza coefficiente contano come 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>Qui sotto, l&apos;equazione viene bilanciata dall&apos;inizio.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>Fra le equazioni bilanciate che lasciano ogni specie sul lato in cui è stata scritta, quella mostrata ha meno numeri di ossidazione che cambiano, così che reagiscono solo le coppie redox.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>Più equazioni bilanciate lasciano ogni specie sul lato in cui è stata scritta: il loro rapporto dipende dalle condizioni, quindi nessuna di esse è da sola la risposta.</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>Scritto da</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>gli sviluppatori di Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idea e consulenza chimica</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Fatto per gli studenti e i docenti</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>di chimica</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. Le specie si possono scrivere in qualsiasi ordine.  L&apos;ordine</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>non ha importanza.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. I simboli degli elementi richiedono le maiuscole corrette.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>Esempio: H è riconosciuto come idrogeno, h non è riconosciuto.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>Sono validi gli elementi da Z=1 a 103.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. I pedici si scrivono come numeri normali.  Le parentesi si </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>possono usare, ma spesso non servono.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. Si possono usare tre tipi di parentesi in qualsiasi gerarchia:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }, ( ) e [ ].  Si possono annidare in qualsiasi ordine, ma </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>vanno tutte chiuse.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. Le cariche ioniche si scrivono con il segno prima e poi il </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>valore.  Quindi (CO3)-2 e CO3-2 sono validi; (CO3)2- non</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>lo è. Se la carica è uno, basta il segno: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+, OH- e H+ sono validi.  La carica ionica va fuori dalle </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>parentesi.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. Acqua di cristallizzazione, altre molecole di solvatazione o anche </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>sali doppi si scrivono con un punto (.) o un </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>trattino basso (_).  Esempi: NiSO4.7H2O o CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. A uno ione non si può unire un&apos;altra specie con il </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>punto o il trattino basso.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. Un composto non può contenere numeri maggiori di 999.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. Le formule copiate da altri programmi si possono scrivere così </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>come sono.  Pedici e apici sono letti come numeri e cariche: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O, SO₄²⁻ e Fe³⁺ sono letti come H2O, SO4-2 e Fe+3.  Una carica può </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>anche seguire un accento circonflesso: SO4^2- e Fe^3+.  Un punto alto (·) </translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>vale come punto, e l&apos;indicazione dello stato fisico finale (s), (l), (g)</translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>o (aq) è ignorato.  Un&apos;intera equazione come </translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 si può incollare o scrivere in </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>una casella; riempie quella casella e le seguenti.  Fe3+ è letto </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>dalla regola 5 come tre atomi di ferro con carica +1; per lo ione </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>scrivi Fe+3 o Fe³⁺.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16, versione 1.0, è stato scritto dagli sviluppatori di Molvane, </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>che ne hanno curato anche l&apos;idea e la consulenza chimica.  È </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>un programma libero, fatto dal progetto Molvane per gli studenti e </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>i docenti di chimica.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>Questo programma accetta fino a dieci specie chimiche e </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>produce una o più equazioni chimiche bilanciate.  Se non </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>esiste un&apos;equazione bilanciata per queste specie, ti </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>avvisa che non se ne può produrre nessuna.  Poiché bilancia </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>le equazioni in fretta, il programma è uno strumento utile </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>per studenti e docenti!</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Consigli per usare Molvane:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  Usa il tasto [Invio] per passare alla casella seguente </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     mentre scrivi le specie.  Dopo l&apos;ultima specie, </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     premi ancora [Invio] per scegliere automaticamente </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [Avanti].</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  L&apos;analisi delle specie contiene varie </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     informazioni utili, tra cui la massa molecolare</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     di ogni specie.  Serve anche a controllare</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     di aver scritto bene le formule.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  Quando è possibile più di un&apos;equazione bilanciata, spesso</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     non c&apos;è un&apos;unica risposta.  Sono possibili diversi insiemi</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     di equazioni indipendenti.  Il programma non ne preferisce</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     nessuno.  Scrivi le specie in un altro ordine e</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     probabilmente vedrai equazioni finali diverse.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  Se una casella diventa rossa dopo aver scritto tutte le</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     formule e provato a proseguire, la formula contiene</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     un errore.  Tenendo il puntatore sulla casella rossa</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     compare il motivo dell&apos;errore.  Puoi correggerlo</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     e proseguire.  Inoltre, S2- è letto come S2-1.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  Il programma non sa se una formula chimica è giusta o sbagliata.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     Se scrivi H20 (acca-due-zero) volendo H2O</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (acca-due-o), il programma suppone che intendessi H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (acca-venti) e proverà a scrivere un&apos;equazione</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     con quella.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>In un&apos;equazione completa il coefficiente può toccare la formula</translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>maiuscola, una parentesi o un coefficiente con formula separa </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>i termini, con una nota: H2+O2=H2O e 2Na+Cl2=2NaCl sono letti </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>frazionario, viene rifiutato </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>e non si incolla nulla.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>(2H2O), e anche =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ e –&gt; sono </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>frecce, anche attaccate a un termine (O2--&gt;H2O), ma e---&gt; e </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>MnO4^--&gt; mantengono una carica.  Un + senza spazi dopo una formula e prima di una </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>termine per termine, ma Na+ + Cl- = NaCl, Fe+3, Fe+++ e </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>Na+(aq)+Cl-(aq) restano carichi.  Un membro o un termine vuoto, o un coefficiente </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>Due scritture della stessa specie (Fe+++ e Fe+3) ricevono una nota.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>Un&apos;equazione completa incollata mantiene i suoi membri: tra le equazioni bilanciate in cui ogni specie resta dal lato in cui è stata scritta, viene mostrata quella in cui cambiano meno numeri di ossidazione, così che reagiscano solo le coppie redox (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O dà 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). Una nota avvisa quando più equazioni mantengono i membri e il loro rapporto non è fissato, o quando nessuna lo fa e quali specie hanno cambiato lato. I coefficienti scritti nell&apos;equazione vengono controllati, e una nota dice se bilanciano l&apos;equazione.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;Torna</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>Casella %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>Casella %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>Usa la scrittura suggerita</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usa %1</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>Perché non c&apos;è un&apos;equazione</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>Bilancia nell&apos;ambiente adatto</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>&amp;Tutte le equazioni indipendenti</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>Tutte le equazioni indipendenti</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>Si bilancia in ambiente basico.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>Si bilancia in ambiente acido.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>Bilancia in ambiente &amp;basico</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>Bilancia in ambiente ac&amp;ido</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>Specie %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>La casella %1 contiene al massimo %2 caratteri; non è stato incollato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>L&apos;equazione ha %n specie, più di quante ne contengano le caselle da %1 a %2.</numerusform>
            <numerusform>L&apos;equazione ha %n specie, più di quante ne contengano le caselle da %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>L&apos;equazione ha %n specie; con le caselle precedenti sono %1, meno delle %2 che servono a questa reazione.</numerusform>
            <numerusform>L&apos;equazione ha %n specie; con le caselle precedenti sono %1, meno delle %2 che servono a questa reazione.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation> (1 altra nota)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (%n altra nota)</numerusform>
            <numerusform> (altre %n note)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>Copia come LaTeX (mhchem)</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>Copia come Unicode</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>Copia come MathML</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Salva i risultati</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>File HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Stampa i risultati</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analisi delle specie</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>Equazione %1, primo membro</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>Equazione %1, secondo membro</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>Equazione %1, freccia</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>Il primo membro è bilanciato con il secondo.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>Copia tutte le equazioni</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Procedimento</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Mostra il procedimento</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>St&amp;ampa…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>&amp;Notazione semplice</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>Dimensione normale</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>Copia tutte le equazioni</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n equazione chimica bilanciata</numerusform>
            <numerusform>%n equazioni chimiche bilanciate</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>Le equazioni sono state copiate negli appunti.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>Equazioni bilanciate</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Impossibile salvare.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>Numeri di &amp;ossidazione</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Salva il procedimento</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>St&amp;ampa…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Stampa il procedimento</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>Come si trovano le equazioni</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>Il procedimento</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>&amp;Torna alle equazioni</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>Torna alle equazioni</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>File HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Impossibile salvare.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>Metodo di risoluzione</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>Metodo al&amp;gebrico</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>Metodo algebrico</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>Metodo &amp;matriciale</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>Metodo matriciale</translation>
    </message>
</context>
</TS>
