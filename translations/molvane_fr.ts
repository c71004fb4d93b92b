<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>molaire</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>vos coefficients équilibrent l&apos;équation</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>vos coefficients équilibrent l&apos;équation&#x202f;; divisez-les par %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>vos coefficients n&apos;équilibrent pas l&apos;équation&#xa0;: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>vos coefficients valent tous 0&#x202f;; il n&apos;y a pas d&apos;équation à vérifier</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>les termes sans coefficient comptent pour 1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>charge</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Hydrogène</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hélium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Béryllium</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bore</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbone</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azote</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésium</translation>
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
        <translation>Phosphore</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Chlore</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potassium</translation>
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
        <translation>Titane</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganèse</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Fer</translation>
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
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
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
        <translation>Arsenic</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Sélénium</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Brome</translation>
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
        <translation>Niobium</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdène</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technétium</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruthénium</translation>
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
        <translation>Argent</translation>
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
        <translation>Étain</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimoine</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellure</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iode</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xénon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Césium</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Baryum</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lanthane</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cérium</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praséodyme</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Néodyme</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>Prométhium</translation>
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
        <translation>Lutécium</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnium</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantale</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Rhénium</translation>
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
        <translation>Platine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomb</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuth</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonium</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astate</translation>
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
        <translation>Uranium</translation>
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
        <translation>Américium</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkélium</translation>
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
        <translation>Mendélévium</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobélium</translation>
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
        <translation>vouliez-vous dire %1&#x202f;?</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>Tapez la formule sans son état physique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>Tapez la formule sans son coefficient&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 est lu comme %2 de charge %3&#x202f;; pour l&apos;ion, écrivez %4 ou %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 est lu comme %2 de charge %3</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 est lu comme %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>le - devant --&gt; est lu comme la charge de %1&#x202f;; mettez une espace avant la flèche si ce n&apos;est pas une charge</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 est lu comme une flèche</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 et %2 sont la même espèce écrite de deux façons</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>plus d’une équation équilibrée garde les côtés tels qu’ils sont écrits&#xa0;: leur rapport n’est pas fixé (il dépend des conditions), donc aucune des équations n’est à elle seule la réponse</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>aucune équation équilibrée ne garde chaque espèce du côté où elle est écrite</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 est formé, pas consommé</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 est consommé, pas formé</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 ne prend pas part à l’équation</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 est un électron : c&apos;est une demi-équation, qu&apos;un ensemble d&apos;espèces ne peut pas contenir ; équilibrez plutôt l&apos;équation d&apos;oxydoréduction complète</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Aucune équation équilibrée n&apos;existe pour ces espèces chimiques.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>aucune espèce chimique donnée</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>il faut de %1 à %2 espèces chimiques en tout, pas %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>la formule %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>le membre de gauche de l&apos;équation est vide</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>le membre de droite de l&apos;équation est vide</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>le terme %1 du membre de gauche est vide</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>le terme %1 du membre de droite est vide</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>l&apos;équation a plus d&apos;une flèche</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>le terme %1 du membre de gauche a le coefficient stœchiométrique %2&#x202f;; les coefficients doivent être des nombres entiers</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>le terme %1 du membre de droite a le coefficient stœchiométrique %2&#x202f;; les coefficients doivent être des nombres entiers</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>pas de flèche entre les membres de l&apos;équation ; écrivez = ou -&gt; entre eux</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 n&apos;est pas lu comme une flèche ; écrivez = ou -&gt; entre les membres de l&apos;équation</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>Minuscule mal placée dans cette formule.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>Un élément de cette espèce n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>Les parenthèses de cette espèce ne sont pas appariées.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>Aucun élément n&apos;est reconnu dans cette espèce.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>Plus de 10 éléments sont définis dans cette espèce.  10 est le maximum.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>Les espèces en double ne sont pas permises.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>Chaque élément doit figurer dans au moins deux espèces.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>Au moins 2 espèces doivent être chargées, ou toutes les charges doivent être nulles.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>Erreur dans l&apos;écriture de la charge.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>La charge doit être comprise entre +99 et -99.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>Caractère non valide dans la formule.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>Molécules de solvatation ou sel double attendus.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>Espace non valide dans la formule.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>Cette espèce contient une paire de parenthèses vide.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>Une formule ne peut pas commencer par un nombre.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>Une espèce ne peut pas commencer par un signe.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>Un nombre d&apos;atomes de cette espèce est trop grand.  32767 est le maximum.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>Plus de 11 éléments différents figurent dans ces espèces.  11 est le maximum.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>Analyse des espèces chimiques</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analyse des espèces</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>Chaque espèce avec sa charge et sa masse molaire, et chacun de ses éléments avec son symbole, son nombre et son nom.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Aucune équation équilibrée n&apos;existe pour ces espèces chimiques.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Re&amp;voir</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>P&amp;lus</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>Page 1 sur 2</translation>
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
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>Image d&apos;une molécule</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>Un modèle compact d&apos;une molécule sur fond noir&#xa0;: une chaîne d&apos;atomes de carbone, en cyan, entourée d&apos;atomes d&apos;oxygène rouges et d&apos;hydrogène blancs.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>les développeurs de Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idée et conseils en chimie</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Fait pour les élèves et les professeurs</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>de chimie</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Débuter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>Nombre total de composés et d&apos;ions&#xa0;:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>Nombre total de composés et d&apos;ions</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>Milieu de la réaction</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>Neutre ou non aqueux</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Acide</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ et H2O seront ajoutés automatiquement à la liste des composés.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- et H2O seront ajoutés automatiquement à la liste des composés.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>Afficher l&apos;&amp;analyse des espèces</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>Entrez une seule espèce chimique par case&#xa0;:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>Règles d&apos;écriture des formules</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>Règles d&apos;écriture des formules</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>À propos de Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>Si une case devient rouge, la raison s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>Re&amp;tour</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>Re&amp;voir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>Page 2 sur 2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane : équilibrer les équations chimiques</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>Équation ou espèces chimiques</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>Saisissez une équation entière, ou les espèces séparées par des espaces.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutre</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>milieu acide</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>milieu basique</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>Copier en HTML</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Copier en LaTeX</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>Copier en MathML</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Démarche</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analyse des espèces</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>Équations récentes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>Tout est calculé sur cet appareil ; rien de ce que vous saisissez n’est envoyé.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>Saisissez une équation pour l’équilibrer.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>En milieu acide :</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>En milieu basique :</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>Équilibrer en milieu acide</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>Équilibrer en milieu basique</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>Seule la solution nulle équilibre chaque ligne.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>Il n’y a rien à équilibrer.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>La saisie est trop longue.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>Équilibrée.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>Équations équilibrées indépendantes : %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Aucune équation équilibrée n&apos;existe pour ces espèces chimiques.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>Une espèce n’a pas été acceptée.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>La saisie n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copié : %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>La copie n’est pas permise ici.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>Le moteur de calcul n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>Réactions, une par ligne</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>Comme dans un fichier de lot : une équation entière ou les espèces, précédées de --acidic ou --basic ; une ligne commençant par # est ignorée.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>Graine de mélange (facultative)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>Un nombre entier range les réactions dans un ordre tiré de ce nombre ; vide, leur ordre est gardé.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>Créer la fiche</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>Imprimer les exercices</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>Enregistrer les exercices en HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Imprimer le corrigé</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>Enregistrer le corrigé en HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>Réactions dans la fiche : %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>Aucune réaction n’a pu être équilibrée.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>La graine doit être un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>La fiche n’a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>Écrire une lettre pour chaque coefficient inconnu, les espèces du côté où elles sont données&#xa0;:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>Les atomes montrent quelles espèces sont consommées et lesquelles sont formées&#xa0;: %1 à gauche, %2 à droite.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>Écrire une lettre pour chaque coefficient inconnu&#xa0;:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>En milieu acide, %1 peut aussi intervenir.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>En milieu basique, %1 peut aussi intervenir.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>Chaque élément doit avoir autant d&apos;atomes à gauche qu&apos;à droite&#xa0;:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>Les charges, charge de chaque ion multipliée par sa lettre, doivent avoir la même somme des deux côtés&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 figure dans le plus d&apos;équations d&apos;éléments (%2), on pose donc son coefficient égal à 1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 figure dans autant d&apos;équations d&apos;éléments que toute autre espèce et a le plus d&apos;atomes, on pose donc son coefficient égal à 1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 est la première des espèces qui figurent dans le plus d&apos;équations d&apos;éléments, on pose donc son coefficient égal à 1&#xa0;:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>Dans l&apos;équation de %1, seul %2 est inconnu&#xa0;: %3, donc %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>Dans l&apos;équation de %1, seul %2 est inconnu&#xa0;: %3, donc %4 et %5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>Aucune équation n&apos;a plus qu&apos;une seule inconnue, on résout donc ensemble les équations de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>Résolues ensemble, elles donnent %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>Certains coefficients sont des fractions&#xa0;: on les multiplie tous par %1, le plus petit multiple commun des dénominateurs %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1&#xa0;: %2 ne participe pas à la réaction.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 est négatif&#xa0;: %2 est formé, pas consommé, il passe donc à droite.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 est négatif&#xa0;: %2 est consommé, pas formé, il passe donc à gauche.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>Compter les atomes de chaque élément des deux côtés, coefficient × atomes&#xa0;:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>Compter les atomes de chaque élément et la charge des deux côtés, coefficient × atomes ou charge&#xa0;:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>Chaque élément a la même somme des deux côtés, l&apos;équation est donc équilibrée.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>Chaque élément et la charge ont la même somme des deux côtés, l&apos;équation est donc équilibrée.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>Équations indépendantes de cet ensemble&#xa0;: %1. Chacune a ses propres coefficients, la méthode matricielle ci-dessous les trouve donc toutes.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>Aucune équation équilibrée n&apos;existe pour cet ensemble, il n&apos;y a donc pas de coefficients à trouver avec des lettres&#x202f;; la méthode matricielle ci-dessous montre pourquoi.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>Un élément de cet ensemble ne figure que dans une espèce, l&apos;ensemble ne peut donc pas être équilibré tel quel&#x202f;; la méthode matricielle ci-dessous montre pourquoi.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>Dans l&apos;équation de %1, seul %2 est inconnu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>Vos coefficients</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>Pourquoi l&apos;ensemble est refusé</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>Aucune équation</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>Plusieurs équations</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>Les inconnues</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>Une équation par élément</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>Un coefficient égal à 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>Élimination des fractions</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>Le résultat</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Schéma de la réaction</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>Bilan des atomes</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>Une équation par ligne</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Échelonnement (méthode du pivot de Gauss)</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>Inconnues libres</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Nombres entiers</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>Nombres d&apos;oxydation</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>Électrons cédés et captés</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>Demi-équations</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>la charge</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>échanger</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>équation</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>Une inconnue par espèce, chaque espèce dans sa propre colonne&#x202f;; les côtés sont décidés à la fin&#xa0;: une valeur négative place son espèce à gauche, une valeur positive à droite.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1&#xa0;: apportés par le milieu acide.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1&#xa0;: apportés par le milieu basique.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>Combien d&apos;atomes de chaque élément, et quelle charge, contient chaque espèce&#xa0;:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>Les lettres désignent ces espèces&#xa0;:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>Chaque ligne du bilan des atomes donne une équation&#xa0;: le nombre d&apos;atomes de chaque espèce multiplié par son inconnue, le tout additionné, vaut 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>Lignes comme dans le bilan des atomes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>On combine les lignes, comme on combine des équations, jusqu&apos;à ce que la matrice soit sous forme échelonnée réduite&#xa0;: chaque ligne commence par un 1, son pivot, plus à droite que dans la ligne du dessus, et tous les autres nombres de la colonne d&apos;un pivot valent 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Départ&#xa0;:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(Calcul long&#xa0;: chaque matrice est montrée après la dernière opération de sa colonne.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>Aucune opération sur les lignes n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>Forme échelonnée réduite, pivots marqués&#xa0;:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>Colonnes des pivots&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>Le rang est le nombre de pivots, %1&#xa0;: combien d&apos;équations disent quelque chose de nouveau.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>Inconnues libres (colonnes sans pivot)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>Une inconnue libre peut prendre n&apos;importe quelle valeur&#x202f;; les valeurs des autres en découlent.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>Aucune colonne n&apos;a de pivot, il n&apos;y a donc aucune équation à trouver.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>Équations indépendantes = espèces - rang = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1, les autres inconnues libres 0&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>Équation %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>On multiplie par %1, le plus petit multiple commun des dénominateurs&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>On divise par %1, leur plus grand diviseur commun&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>Leur plus grand diviseur commun est 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>Termes négatifs à gauche, positifs à droite&#xa0;:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>Chaque ligne&#xa0;: les atomes du membre de gauche (coefficient × nombre) | ceux du membre de droite.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>Aucune espèce ne contient d&apos;atome ni de charge, il n&apos;y a donc rien à équilibrer.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>Seule l&apos;espèce %1 est chargée, elle ne peut donc pas intervenir.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>Sans %1, seule l&apos;espèce %2 est chargée, elle ne peut donc pas intervenir.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 n&apos;apparaît que dans %2, donc %2 ne peut pas intervenir.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>Sans %1, %2 n&apos;apparaît que dans %3, donc %3 ne peut pas intervenir.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>Sans %1, il ne reste aucune espèce&#xa0;: la seule solution ne prend aucune quantité d&apos;aucune espèce.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>La seule façon de garder %1 en équilibre est de ne prendre aucune quantité de chaque espèce&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>Sans %1, la seule façon de garder %2 en équilibre est de ne prendre aucune quantité de chaque espèce&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>L&apos;ensemble est en milieu neutre et contient des espèces chargées&#x202f;; avec %1, il s&apos;équilibre&#xa0;:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>En milieu acide&#xa0;: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>En milieu basique&#xa0;: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>Cet ensemble contient %1 réactions indépendantes&#xa0;: toute équation équilibrée de ces espèces est une combinaison de celles-ci.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>Une où chaque espèce intervient&#xa0;: %1, divisée par son plus grand diviseur commun&#xa0;:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>C&apos;est une parmi une infinité&#xa0;: toute combinaison est équilibrée, et la chimie n&apos;en préfère aucune aux autres.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>Aucune combinaison ne fait intervenir toutes les espèces&#xa0;: %1 n&apos;intervient dans aucune d&apos;elles.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>Aucune combinaison ne fait intervenir toutes les espèces&#xa0;: %1 n&apos;interviennent dans aucune d&apos;elles.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>Certains coefficients sont des fractions de dénominateur %1&#xa0;: on les multiplie tous par %1.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 n&apos;apparaît que dans %2.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 n&apos;apparaissent que dans %2.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>Il est donc impossible de faire intervenir %1, et l&apos;ensemble est refusé.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>Les équations ci-dessous sont celles de l&apos;ensemble sans %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>De l&apos;ensemble sans %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1&#xa0;: %2 n&apos;intervient pas.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1&#xa0;: %2 n&apos;interviennent pas.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>L&apos;ensemble ne contient aucune espèce chargée&#x202f;; en ajoutant H2O, il s&apos;équilibre&#xa0;:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>Parmi %1, seul l&apos;ajout de %2 permet de l&apos;équilibrer&#xa0;:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>Avec %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>Les règles, dans l&apos;ordre&#xa0;: un élément seul 0&#x202f;; un ion d&apos;un seul élément sa charge&#x202f;; un sel d&apos;ions connus les nombres propres des ions&#x202f;; F −1&#x202f;; groupe 1 +1, groupe 2 +2, Al +3&#x202f;; H +1 (−1 dans un hydrure métallique)&#x202f;; O −2&#x202f;; le dernier élément ce qui fait que la somme des nombres est égale à la charge.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>dans</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 est un sel d&apos;ions connus, et chaque ion garde ses propres nombres d&apos;oxydation&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1&#xa0;: les règles ne fixent que le nombre d&apos;oxydation moyen de %2, %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1&#xa0;: les règles ne permettent pas de distinguer %2, qui reçoivent donc le nombre d&apos;oxydation moyen de leurs atomes, %3, et non des nombres propres.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 est oxydé&#xa0;: son nombre d&apos;oxydation augmente de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 est réduit&#xa0;: son nombre d&apos;oxydation diminue de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 est à la fois oxydé et réduit, de %2 à %3 et à %4&#xa0;: une dismutation.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 passe de %2 et de %3 à %4&#xa0;: une médiamutation.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 est l&apos;oxydant&#xa0;: électrons captés par unité de formule, %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 est le réducteur&#xa0;: électrons cédés par unité de formule, %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 est l&apos;oxydant.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 est le réducteur.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 est à la fois l&apos;oxydant et le réducteur.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>Électrons cédés&#xa0;: %1&#x202f;; électrons captés&#xa0;: %2, dans l&apos;équation équilibrée.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>Les variations de %1 reposent sur des nombres d&apos;oxydation moyens, que les règles ne précisent pas davantage.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>L&apos;équation est séparée en une demi-équation d&apos;oxydation et une demi-équation de réduction, chacune équilibrée séparément en milieu %1.</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>acide</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>basique</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>La demi-équation d&apos;oxydation&#xa0;:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>La demi-équation de réduction&#xa0;:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>Ce qui est oxydé ou réduit et ce qui se forme&#xa0;:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>Équilibrer %1&#xa0;:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>Équilibrer O avec H2O&#xa0;:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>Équilibrer H avec H+&#xa0;:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>En milieu basique, ajouter des deux côtés autant de OH− qu&apos;il y a de H+&#xa0;:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ et OH− forment H2O&#x202f;; simplifier l&apos;eau présente des deux côtés&#xa0;:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>La charge vaut %1 à gauche et %2 à droite&#xa0;: ajouter %3 e− pour l&apos;équilibrer&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 est déjà équilibré.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>Multiplier la demi-équation d&apos;oxydation par %1 et la demi-équation de réduction par %2, pour que les électrons cédés soient égaux aux électrons captés&#xa0;: %3, leur plus petit multiple commun&#xa0;:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>Additionner les demi-équations&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>Simplifier ce qui figure des deux côtés, les électrons d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>Les demi-équations ne peuvent pas s&apos;écrire avec les espèces de cet ensemble, l&apos;équation est donc équilibrée par la méthode des nombres d&apos;oxydation.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1, le réducteur, augmente de %2 par unité de formule&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1, l&apos;oxydant, diminue de %2 par unité de formule&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>Le plus petit multiple commun de %1 et %2 est %3&#xa0;: %4 %5 pour %6 %7, pour que les électrons cédés soient égaux aux électrons captés.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>Les autres espèces se déduisent en comptant les atomes, ce qui peut ajouter encore de l&apos;oxydant ou du réducteur lorsqu&apos;il intervient aussi autrement&#xa0;:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>Écrits sous forme d&apos;ions, les ions présents inchangés des deux côtés se simplifient (%1), ce qui laisse l&apos;équation ionique simplifiée&#xa0;:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>Avec les ions spectateurs rajoutés, sous forme des espèces de l&apos;ensemble&#xa0;:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>Vous avez saisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>Vos coefficients équilibrent l&apos;équation&#xa0;: chaque élément et la charge ont la même somme des deux côtés.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>Vos coefficients équilibrent l&apos;équation, mais ils ont un facteur commun&#xa0;: divisez-les par %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>Vos coefficients n&apos;équilibrent pas %1. Chaque ligne&#xa0;: le membre de gauche (coefficient × nombre) | le membre de droite.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>Vos coefficients valent tous 0&#xa0;: il n&apos;y a pas d&apos;équation à vérifier.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>Les termes sans coefficient comptent pour 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>Ci-dessous, l&apos;équation est équilibrée depuis le début.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>Parmi les équations équilibrées qui gardent chaque espèce du côté où elle a été saisie, celle qui est montrée a le moins de nombres d&apos;oxydation qui changent, de sorte que seuls les couples oxydant/réducteur réagissent.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>Plusieurs équations équilibrées gardent chaque espèce du côté où elle a été saisie&#xa0;: leur rapport dépend des conditions, donc aucune d&apos;elles n&apos;est à elle seule la réponse.</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>les développeurs de Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idée et conseils en chimie</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Fait pour les élèves et les professeurs</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>de chimie</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. Les espèces peuvent être entrées dans n&apos;importe quel ordre.</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>L&apos;ordre n&apos;a aucune importance.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. Les symboles des éléments exigent les bonnes majuscules.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>Exemple&#xa0;: H est reconnu comme hydrogène, h ne l&apos;est pas.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>Les éléments Z=1 à 103 sont valides.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. Les indices s&apos;écrivent comme des nombres ordinaires.  Les </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>parenthèses sont permises mais souvent inutiles.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. Trois sortes de parenthèses peuvent être imbriquées&#xa0;:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }, ( ) et [ ].  Elles s&apos;imbriquent dans n&apos;importe quel ordre </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>mais doivent toutes être refermées.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. Les charges des ions s&apos;écrivent avec le signe d&apos;abord, puis la </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>valeur.  Ainsi (CO3)-2 et CO3-2 sont corrects&#x202f;; (CO3)2- ne l&apos;est</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>pas. Si la charge vaut un, le signe suffit&#xa0;: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+, OH- et H+ sont corrects.  La charge d&apos;un ion s&apos;écrit hors </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>des parenthèses.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. L&apos;eau d&apos;hydratation, d&apos;autres molécules de solvatation ou même </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>les sels doubles s&apos;ajoutent avec un point (.) ou un </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>tiret bas (_).  Exemples&#xa0;: NiSO4.7H2O ou CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. Un ion ne peut pas porter d&apos;espèce attachée par un </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>point ou un tiret bas.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. Aucun nombre supérieur à 999 ne peut figurer dans un composé.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. Les formules copiées d&apos;autres programmes peuvent être entrées </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>telles quelles.  Indices et exposants se lisent comme nombres et charges&#xa0;: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O, SO₄²⁻ et Fe³⁺ se lisent H2O, SO4-2 et Fe+3.  Une charge peut </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>aussi suivre un accent circonflexe&#xa0;: SO4^2- et Fe^3+.  Un point médian (·) </translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>remplace le point, et une indication d&apos;état physique en fin de formule, (s), (l), (g)</translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>ou (aq), est ignorée.  Une équation entière comme</translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 peut être collée ou tapée dans </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>une case&#x202f;; elle remplit cette case et les suivantes.  Fe3+ se lit </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>selon la règle 5 comme trois atomes de fer de charge +1&#x202f;; pour l&apos;ion, </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>entrez Fe+3 ou Fe³⁺.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16, version 1.0, a été écrit par les développeurs de Molvane, </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>qui en ont aussi conçu l&apos;idée et les conseils en chimie.  C&apos;est </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>un logiciel libre, fait par le projet Molvane pour les élèves et </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>les professeurs de chimie.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>Ce programme accepte jusqu&apos;à dix espèces chimiques et </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>produit une ou plusieurs équations équilibrées.  Si aucune </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>équation équilibrée n&apos;existe pour ces espèces, il vous </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>indique qu&apos;aucune ne peut être produite.  Parce qu&apos;il équilibre </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>les équations si vite, ce programme est un outil utile aux </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>élèves comme aux professeurs&#x202f;!</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Conseils d&apos;utilisation de Molvane&#xa0;:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  La touche [Entrée] passe à la case suivante pendant </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     la saisie des espèces.  Après la dernière espèce, </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     appuyez encore sur [Entrée] pour choisir </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [Suivant].</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  L&apos;analyse des espèces contient plusieurs </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     informations utiles, dont la masse molaire</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     de chaque espèce.  Elle sert aussi à vérifier</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     que vous avez bien tapé les formules.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  Quand plusieurs équations équilibrées sont possibles, il n&apos;y a</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     souvent pas de réponse unique.  Divers ensembles d&apos;équations</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     indépendantes sont possibles.  Le programme n&apos;en préfère</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     aucun.  Entrez les espèces dans un autre ordre et vous</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     verrez probablement d&apos;autres équations finales.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  Si une case devient rouge après la saisie de toutes les</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     formules, au moment de continuer, la formule contient</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     une erreur.  En plaçant le pointeur sur la case rouge,</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     vous voyez la raison de l&apos;erreur.  Vous pouvez la corriger</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     et continuer.  De plus, S2- est lu comme S2-1.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  Le programme ne sait pas si une formule a un sens chimique.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     Si vous tapez H20 (H-deux-zéro) au lieu de H2O</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (H-deux-O), le programme suppose que vous vouliez H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (H-vingt) et tente d&apos;écrire une équation</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     avec.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>Dans une équation entière, un coefficient peut toucher sa </translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>formule et avant une majuscule, une parenthèse ou un coefficient et sa </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>formule sépare les termes, avec une note&#xa0;: H2+O2=H2O et </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>ou un coefficient fractionnaire, est refusé </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>et rien n&apos;est collé.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>formule (2H2O), et =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ et –&gt; </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>sont aussi des flèches, même collées à un terme (O2--&gt;H2O), mais </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>e---&gt; et MnO4^--&gt; gardent une charge.  Un + sans espaces après une </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>2Na+Cl2=2NaCl sont lus terme à terme, mais Na+ + Cl- = NaCl, Fe+3, </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>Fe+++ et Na+(aq)+Cl-(aq) restent chargés.  Un membre ou un terme vide, </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>Deux écritures d&apos;une même espèce (Fe+++ et Fe+3) donnent une note.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>Une équation complète collée garde ses membres : parmi les équations équilibrées où chaque espèce reste du côté où elle a été saisie, celle qui est affichée change le moins de nombres d&apos;oxydation, de sorte que seuls les couples rédox réagissent (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O donne 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). Une remarque signale quand plusieurs équations gardent les membres, leur proportion n&apos;étant pas fixée, ou quand aucune ne le fait et quelles espèces ont changé de côté. Les coefficients saisis dans l&apos;équation sont vérifiés, et une remarque dit s&apos;ils équilibrent l&apos;équation.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>Re&amp;tour</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>Case %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>Case %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>Utiliser l&apos;écriture proposée</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>Pourquoi il n&apos;y a pas d&apos;équation</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>Équilibrer dans le milieu qui convient</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>&amp;Toutes les équations indépendantes</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>Toutes les équations indépendantes</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>Elle s&apos;équilibre en milieu basique.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>Elle s&apos;équilibre en milieu acide.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>Équilibrer en milieu &amp;basique</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>Équilibrer en milieu &amp;acide</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>Espèce %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>La case %1 peut contenir au plus %2 caractères&#x202f;; rien n&apos;a été collé.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>L&apos;équation compte %n espèce, plus que les cases %1 à %2.</numerusform>
            <numerusform>L&apos;équation compte %n espèces, plus que les cases %1 à %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>L&apos;équation compte %n espèce&#x202f;; avec les cases précédentes, cela fait %1, moins que les %2 que demande cette réaction.</numerusform>
            <numerusform>L&apos;équation compte %n espèces&#x202f;; avec les cases précédentes, cela fait %1, moins que les %2 que demande cette réaction.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>Remarque&#xa0;: </translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation> (1 autre remarque)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (%n autre remarque)</numerusform>
            <numerusform> (%n autres remarques)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>Copier en LaTeX (mhchem)</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>Copier en Unicode</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>Copier en MathML</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Fichiers HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Analyse des espèces</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>Équation %1, membre de gauche</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>Équation %1, membre de droite</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>Équation %1, flèche</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>Le membre de gauche équilibre celui de droite.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>Copier toutes les équations</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Démarche</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Afficher la démarche</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>Notation &amp;simple</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>Copier toutes les équations</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n équation équilibrée</numerusform>
            <numerusform>%n équations équilibrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>Les équations ont été copiées dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>Équations équilibrées</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Échec de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>Nombres d&apos;&amp;oxydation</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Enregistrer la démarche</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Imprimer la démarche</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>Comment trouver les équations</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>La démarche</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>&amp;Retour aux équations</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>Retour aux équations</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Fichiers HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Échec de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>Méthode de résolution</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>Méthode &amp;algébrique</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>Méthode algébrique</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>Méthode &amp;matricielle</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>Méthode matricielle</translation>
    </message>
</context>
</TS>
