<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elem.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>molecular</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>tus coeficientes ajustan la ecuación</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>tus coeficientes ajustan la ecuación; divídelos entre %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>tus coeficientes no ajustan la ecuación: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>tus coeficientes son todos 0; no hay ecuación que comprobar</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>los términos sin coeficiente cuentan como 1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Hidrógeno</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helio</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Litio</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Berilio</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Boro</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbono</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Nitrógeno</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxígeno</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Flúor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neón</translation>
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
        <translation>Aluminio</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicio</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>Fósforo</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Azufre</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Cloro</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argón</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potasio</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Escandio</translation>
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
        <translation>Manganeso</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalto</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Níquel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Galio</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanio</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsénico</translation>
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
        <translation>Kriptón</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>Rubidio</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Estroncio</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Itrio</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Circonio</translation>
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
        <translation>Tecnecio</translation>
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
        <translation>Paladio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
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
        <translation>Estaño</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimonio</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Telurio</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Yodo</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xenón</translation>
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
        <translation>Lantano</translation>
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
        <translation>Prometio</translation>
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
        <translation>Holmio</translation>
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
        <translation>Iterbio</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutecio</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnio</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tántalo</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Wolframio</translation>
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
        <translation>Talio</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomo</translation>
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
        <translation>Radón</translation>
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
        <translation>Actinio</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Torio</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactinio</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uranio</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptunio</translation>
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
        <translation>Einstenio</translation>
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
        <translation>Lawrencio</translation>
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
        <translation>¿quisiste decir %1?</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>Escribe la fórmula sin su estado de agregación: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>Escribe la fórmula sin su coeficiente: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 se lee como %2 con carga %3; para el ion escribe %4 o %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 se lee como %2 con carga %3</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 se lee como %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>el - antes de --&gt; se lee como la carga de %1; pon un espacio antes de la flecha si no es una carga</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 se lee como una flecha</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 y %2 son la misma especie escrita de dos maneras</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>más de una ecuación ajustada mantiene los lados tal como se escribieron: su proporción no es fija (depende de las condiciones), así que ninguna de las ecuaciones es por sí sola la respuesta</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>ninguna ecuación ajustada mantiene cada especie en el lado en que está escrita</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 se forma, no se consume</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 se consume, no se forma</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 no participa en la ecuación</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 es un electrón: esto es una semirreacción, que un conjunto de especies no puede contener; ajuste en su lugar la ecuación redox completa</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>No existe ninguna ecuación ajustada para estas especies químicas.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>no se ha dado ninguna especie</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>el conjunto debe tener de %1 a %2 especies en total, no %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>la fórmula %1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>el primer miembro de la ecuación está vacío</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>el segundo miembro de la ecuación está vacío</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>el término %1 del lado izquierdo está vacío</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>el término %1 del lado derecho está vacío</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>la ecuación tiene más de una flecha</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>el término %1 del lado izquierdo tiene el coeficiente %2; los coeficientes deben ser números enteros</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>el término %1 del lado derecho tiene el coeficiente %2; los coeficientes deben ser números enteros</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>no hay flecha entre los lados de la ecuación; escribe = o -&gt; entre ellos</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 no se lee como una flecha; escribe = o -&gt; entre los lados de la ecuación</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>Minúscula mal colocada en esta fórmula.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>Un elemento de esta especie no existe.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>Los paréntesis de esta especie no están emparejados.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>No se reconoce ningún elemento en esta especie.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>Esta especie tiene más de 10 elementos.  10 es el máximo.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>No se permiten especies repetidas.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>Cada elemento debe aparecer en al menos dos especies.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>Al menos 2 especies deben tener carga, o todas las cargas deben ser cero.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>Error en la escritura de la carga.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>La carga debe estar entre +99 y -99.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>Carácter no válido en la fórmula.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>Se esperaban moléculas de solvatación o una sal doble.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>Espacio no válido en la fórmula.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>Esta especie tiene un par de paréntesis vacío.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>Una fórmula no puede empezar por un número.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>Una especie no puede empezar por un signo.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>Un número de átomos de esta especie es demasiado grande.  32767 es el máximo.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>Estas especies tienen más de 11 elementos distintos.  11 es el máximo.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>Análisis de las especies químicas</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Análisis de especies</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>Cada especie con su carga y su masa molecular, y cada uno de sus elementos con su símbolo, cantidad y nombre.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;iguiente</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>No existe ninguna ecuación ajustada para estas especies químicas.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Re&amp;visar</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Más</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>Página 1 de 2</translation>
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
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>Imagen de una molécula</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>Un modelo compacto de una molécula sobre fondo negro: una cadena de átomos de carbono, en cian, rodeada de átomos de oxígeno rojos y de hidrógeno blancos.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Escrito por</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>los desarrolladores de Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idea y asesoría química</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Hecho para los alumnos y profesores</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>de química</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>Número total de compuestos e iones:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>Número total de compuestos e iones</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>Medio de la reacción</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>Neutro o no acuoso</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ y H2O se añadirán automáticamente a la lista de compuestos.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- y H2O se añadirán automáticamente a la lista de compuestos.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>&amp;Mostrar el análisis de especies</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;iguiente</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>Escribe una sola especie química por casilla:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>Reglas para escribir fórmulas</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>Reglas para escribir fórmulas</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>Acerca de Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>Si una casilla se vuelve roja, aquí se muestra el motivo.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>Re&amp;gresar</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>Re&amp;visar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>Página 2 de 2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane: ajuste de ecuaciones químicas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>Ecuación o especies</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>Escribe una ecuación completa o las especies separadas por espacios.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutro</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>medio ácido</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>medio básico</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>Copiar HTML</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Copiar LaTeX</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>Copiar MathML</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Análisis de especies</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>Ecuaciones recientes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>Todo se calcula en este dispositivo; nada de lo que escribes se envía a ningún sitio.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>Escribe una ecuación para ajustarla.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>En medio ácido:</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>En medio básico:</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>Ajustar en medio ácido</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>Ajustar en medio básico</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>Solo la solución nula ajusta todas las filas.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>No hay nada que ajustar.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>El texto es demasiado largo.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>Ajustada.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>Ecuaciones ajustadas independientes: %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>No existe ninguna ecuación ajustada para estas especies químicas.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>Una especie no se ha aceptado.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>No se ha podido leer el texto.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>Aquí no se permite copiar.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>No se ha podido cargar el motor de cálculo.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>Reacciones, una por línea</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>Como en un archivo por lotes: una ecuación completa o las especies, con --acidic o --basic delante; una línea que empieza por # se omite.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>Semilla para mezclar (opcional)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>Un número entero pone las reacciones en un orden sacado de él; vacío, se mantiene su orden.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>Crear la hoja</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Líneas omitidas</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>Imprimir los ejercicios</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>Guardar los ejercicios como HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Imprimir el solucionario</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>Guardar el solucionario como HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>Reacciones en la hoja: %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>No se pudo ajustar ninguna reacción.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>La semilla debe ser un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>No se pudo crear la hoja.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>Escribe una letra para cada coeficiente desconocido, con las especies en los lados dados:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>Los átomos muestran qué especies se consumen y cuáles se forman: %1 a la izquierda, %2 a la derecha.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>Escribe una letra para cada coeficiente desconocido:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>En medio ácido también puede intervenir %1.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>En medio básico también puede intervenir %1.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>Cada elemento debe tener tantos átomos a la izquierda como a la derecha:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>Las cargas, la carga de cada ion por su letra, deben sumar lo mismo en ambos lados:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 aparece en más ecuaciones de elementos (%2), así que su coeficiente vale 1:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 aparece en tantas ecuaciones de elementos como cualquier otra especie y tiene más átomos, así que su coeficiente vale 1:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 es la primera de las especies que aparecen en más ecuaciones de elementos, así que su coeficiente vale 1:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>En la ecuación de %1 solo %2 es desconocido: %3, así que %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>En la ecuación de %1 solo %2 es desconocido: %3, así que %4 y %5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>Ninguna ecuación tiene una sola incógnita, así que se resuelven juntas las ecuaciones de %1:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>Resueltas juntas, dan %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>Algunos coeficientes son fracciones: multiplícalos todos por %1, el mínimo común múltiplo de los denominadores %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: %2 no participa en la reacción.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 es negativo: %2 se forma, no se consume, así que va a la derecha.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 es negativo: %2 se consume, no se forma, así que va a la izquierda.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>Cuenta los átomos de cada elemento en ambos lados, coeficiente × átomos:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>Cuenta los átomos de cada elemento y la carga en ambos lados, coeficiente × átomos o carga:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>Cada elemento suma lo mismo en ambos lados, así que la ecuación está ajustada.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>Cada elemento y la carga suman lo mismo en ambos lados, así que la ecuación está ajustada.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>Ecuaciones independientes de este conjunto: %1. Cada una tiene sus propios coeficientes, así que el método matricial de abajo las encuentra todas.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>No existe ninguna ecuación ajustada para este conjunto, así que no hay coeficientes que hallar con letras; el método matricial de abajo muestra por qué.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>Un elemento de este conjunto está en una sola especie, así que el conjunto no puede ajustarse tal como está; el método matricial de abajo muestra por qué.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>En la ecuación de %1 solo %2 es desconocido: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>Tus coeficientes</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>Por qué se rechaza el conjunto</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>Ninguna ecuación</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>Varias ecuaciones</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>Las incógnitas</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>Una ecuación por elemento</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>Un coeficiente igual a 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Sustitución</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>Eliminación de las fracciones</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>El resultado</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Esquema de la reacción</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>Recuento de átomos</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>Una ecuación por fila</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Eliminación (Gauss)</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>Incógnitas libres</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Números enteros</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>Números de oxidación</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>Electrones cedidos y ganados</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>Semirreacciones</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>la carga</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>intercambia</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>ecuación</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>Una incógnita por especie, cada especie en su propia columna; los lados se deciden al final: un valor negativo pone su especie a la izquierda, uno positivo a la derecha.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: los aporta el medio ácido.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: los aporta el medio básico.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>Cuántos átomos de cada elemento, y qué carga, tiene cada especie:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>Las letras representan estas especies:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>Cada fila del recuento da una ecuación: el número de átomos de cada especie por su incógnita, todo sumado, es 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>Filas como en el recuento de átomos: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>Las filas se combinan, como se combinan ecuaciones, hasta que la matriz queda en forma escalonada reducida: cada fila empieza por un 1, su pivote, más a la derecha que en la fila de arriba, y todos los demás números de la columna de un pivote son 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(Cálculo largo: cada matriz se muestra tras la última operación de su columna.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>No hace falta ninguna operación de filas.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>Forma escalonada reducida, con sus pivotes marcados:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>Columnas pivote: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>El rango es el número de pivotes, %1: cuántas de las ecuaciones dicen algo nuevo.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>Incógnitas libres (columnas sin pivote): %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>Una incógnita libre puede tomar cualquier valor; los valores de las demás se deducen de él.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>Ninguna columna tiene pivote, así que no hay ninguna ecuación que hallar.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>Ecuaciones independientes = especies - rango = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1, las demás incógnitas libres 0: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>Ecuación %1: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>Multiplicados por %1, el mínimo común múltiplo de los denominadores: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>Divididos entre %1, su máximo común divisor: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>Su máximo común divisor es 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>Términos negativos a la izquierda, positivos a la derecha:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>Cada fila: los átomos del primer miembro (coeficiente × número) | los del segundo miembro.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>Ninguna especie contiene átomos ni carga, así que no hay nada que ajustar.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>Solo %1 tiene carga, así que no puede participar.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>Sin %1, solo %2 tiene carga, así que no puede participar.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 solo aparece en %2, así que %2 no puede participar.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>Sin %1, %2 solo aparece en %3, así que %3 no puede participar.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>Sin %1 no queda ninguna especie: la única solución no toma nada de ninguna especie.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>La única forma de ajustar %1 es no tomar nada de ninguna especie: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>Sin %1, la única forma de ajustar %2 es no tomar nada de ninguna especie: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>El conjunto está en medio neutro y contiene especies con carga; con %1 se ajusta:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>En medio ácido: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>En medio básico: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>Este conjunto tiene %1 reacciones independientes: toda ecuación ajustada de estas especies es una combinación de ellas.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>Una en la que participan todas las especies: %1, dividida entre su máximo común divisor:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>Es una entre infinitas: toda combinación está ajustada, y la química no prefiere ninguna a las demás.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>En ninguna combinación participan todas las especies: %1 no participa en ninguna de ellas.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>En ninguna combinación participan todas las especies: %1 no participan en ninguna de ellas.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>Algunos coeficientes son fracciones de denominador %1: multiplícalos todos por %1.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 solo aparece en %2.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 solo aparecen en %2.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>Así que la reacción no puede incluir %1, y el conjunto se rechaza.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>Las ecuaciones de abajo son las del conjunto sin %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>Del conjunto sin %1:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: %2 no participa.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: %2 no participan.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>El conjunto no contiene especies con carga; añadiendo H2O se ajusta:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>De %1, solo añadir %2 permite ajustarlo:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>Con %1: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>Las reglas, en orden: un elemento solo 0; un ion de un solo elemento su carga; una sal de iones conocidos los números propios de sus iones; F −1; grupo 1 +1, grupo 2 +2, Al +3; H +1 (−1 en un hidruro metálico); O −2; el último elemento lo que haga que los números sumen la carga.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>en</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 es una sal de iones conocidos, y cada ion conserva sus propios números de oxidación: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: las reglas solo fijan el número de oxidación medio de %2, %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: las reglas no permiten distinguir %2, así que se les da el número de oxidación medio de sus átomos, %3, y no números propios.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 se oxida: su número de oxidación sube de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 se reduce: su número de oxidación baja de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 se oxida y se reduce a la vez, de %2 a %3 y a %4: una dismutación.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 pasa de %2 y de %3 a %4: una comproporción.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 es el oxidante: electrones ganados por unidad fórmula, %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 es el reductor: electrones cedidos por unidad fórmula, %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 es el oxidante.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 es el reductor.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 es a la vez el oxidante y el reductor.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>Electrones cedidos: %1; electrones ganados: %2, en la ecuación ajustada.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>Los cambios de %1 se basan en números de oxidación medios, que las reglas no precisan más.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>La ecuación se divide en una semirreacción de oxidación y una semirreacción de reducción, cada una ajustada por separado en medio %1.</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>ácido</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>básico</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>La semirreacción de oxidación:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>La semirreacción de reducción:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>Lo que se oxida o se reduce y lo que forma:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>Ajusta %1:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>Ajusta el O con H2O:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>Ajusta el H con H+:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>En medio básico, añade a ambos lados tantos OH− como H+ haya:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ y OH− forman H2O; simplifica el agua que aparece en ambos lados:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>La carga es %1 a la izquierda y %2 a la derecha: añade %3 e− para ajustarla:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 ya está ajustado.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>Multiplica la semirreacción de oxidación por %1 y la de reducción por %2, para que los electrones cedidos igualen a los ganados: %3, su mínimo común múltiplo:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>Suma las semirreacciones:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>Simplifica lo que aparece en ambos lados, primero los electrones:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>Las semirreacciones no se pueden escribir con las especies de este conjunto, así que la ecuación se ajusta por el método del número de oxidación.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1, el reductor, sube %2 por unidad fórmula: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1, el oxidante, baja %2 por unidad fórmula: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>El mínimo común múltiplo de %1 y %2 es %3: %4 %5 por cada %6 %7, para que los electrones cedidos igualen a los ganados.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>Las demás especies se deducen por tanteo, lo que puede añadir más de un oxidante o reductor que también participa de otro modo:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>Escritas como iones, se simplifican los iones que aparecen sin cambios en ambos lados (%1), lo que deja la ecuación iónica neta:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>Con los iones espectadores de nuevo, como las especies del conjunto:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>Escribiste: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>Tus coeficientes ajustan la ecuación: cada elemento y la carga suman lo mismo en ambos lados.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>Tus coeficientes ajustan la ecuación, pero tienen un factor común: divídelos entre %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>Tus coeficientes no ajustan %1. Cada fila: el primer miembro (coeficiente × número) | el segundo miembro.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>Tus coeficientes son todos 0: no hay ecuación que comprobar.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>Los términos sin coeficiente cuentan como 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>Abajo, la ecuación se ajusta desde el principio.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>De las ecuaciones ajustadas que dejan cada especie en el lado en que se escribió, la mostrada es la que tiene menos números de oxidación que cambian, de modo que solo reaccionan los pares redox.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>Varias ecuaciones ajustadas dejan cada especie en el lado en que se escribió: su proporción depende de las condiciones, así que ninguna de ellas es por sí sola la respuesta.</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>Escrito por</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>los desarrolladores de Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Idea y asesoría química</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Hecho para los alumnos y profesores</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>de química</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. Las especies pueden escribirse en cualquier orden.  El orden</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>no tiene importancia.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. Los símbolos de los elementos exigen mayúsculas correctas.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>Ejemplo: H se reconoce como hidrógeno y h no se reconoce.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>Son válidos los elementos Z=1 a 103.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. Los subíndices se escriben como números normales.  Se pueden </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>usar paréntesis, pero a menudo no hacen falta.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. Se pueden usar tres tipos de paréntesis en cualquier jerarquía:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }, ( ) y [ ].  Se pueden anidar en cualquier orden, pero </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>todos deben cerrarse.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. Las cargas iónicas se escriben con el signo primero y después el </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>valor.  Así, (CO3)-2 y CO3-2 son válidos; (CO3)2- no</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>lo es. Si la carga es uno, basta con el signo: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+, OH- y H+ son válidos.  La carga iónica va fuera de los </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>paréntesis.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. El agua de hidratación, otras moléculas de solvatación o incluso </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>las sales dobles se escriben con un punto (.) o un </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>guion bajo (_).  Ejemplos: NiSO4.7H2O o CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. A un ion no se le puede unir otra especie con el </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>punto o el guion bajo.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. Un compuesto no puede tener números mayores que 999.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. Las fórmulas copiadas de otros programas pueden escribirse tal </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>cual.  Subíndices y superíndices se leen como números y cargas: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O, SO₄²⁻ y Fe³⁺ se leen como H2O, SO4-2 y Fe+3.  Una carga puede </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>ir también tras un acento circunflejo: SO4^2- y Fe^3+.  Un punto alto (·) </translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>sirve de punto, y un estado de agregación al final (s), (l), (g)</translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>o (aq) se ignora.  Una ecuación entera como </translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 puede pegarse o escribirse en </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>una casilla; rellena esa casilla y las siguientes.  Fe3+ se lee </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>por la regla 5 como tres átomos de hierro con carga +1; para el ion, </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>escribe Fe+3 o Fe³⁺.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16, versión 1.0, fue escrito por los desarrolladores de Molvane, </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>que también aportaron la idea y la asesoría química.  Es </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>un programa libre, hecho por el proyecto Molvane para los alumnos y </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>profesores de química.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>Este programa acepta hasta diez especies químicas y </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>produce una o más ecuaciones químicas ajustadas.  Si no </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>existe ninguna ecuación ajustada para esas especies, te </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>avisa de que no se puede obtener ninguna.  Como ajusta </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>las ecuaciones con rapidez, el programa es una herramienta útil </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>tanto para alumnos como para profesores.</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Consejos para usar Molvane:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  Usa la tecla [Intro] para pasar a la siguiente casilla </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     al escribir las especies.  Tras la última especie, </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     pulsa [Intro] otra vez para elegir automáticamente </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [Siguiente].</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  El análisis de especies contiene varios datos </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     útiles, entre ellos la masa molecular</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     de cada especie.  También sirve para comprobar</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     que has escrito bien las fórmulas.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  Cuando es posible más de una ecuación ajustada, a menudo</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     no hay una única respuesta.  Son posibles varios conjuntos</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     de ecuaciones independientes.  El programa no prefiere</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     ninguno.  Escribe las especies en otro orden y</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     probablemente verás otras ecuaciones finales.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  Si una casilla se pone roja después de escribir todas las</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     fórmulas e intentar continuar, hay algún error</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     en la fórmula.  Al pasar el puntero sobre la casilla roja</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     aparece el motivo del error.  Puedes corregirlo</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     y continuar.  Además, S2- se lee como S2-1.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  El programa no distingue fórmulas químicas buenas o malas.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     Si escribes H20 (hache-dos-cero) queriendo decir H2O</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (hache-dos-o), el programa supone que quieres H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (hache-veinte) e intentará escribir una ecuación</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     con ella.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>En una ecuación completa, un coeficiente puede ir pegado a su </translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>fórmula y antes de una mayúscula, un paréntesis o un coeficiente con fórmula </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>separa los términos, con un aviso: H2+O2=H2O y 2Na+Cl2=2NaCl </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>o una fracción como coeficiente, se rechaza </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>y no se pega nada.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>fórmula (2H2O), y =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ y –&gt; </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>también son flechas, aunque toquen un término (O2--&gt;H2O), pero </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>e---&gt; y MnO4^--&gt; conservan una carga.  Un + sin espacios tras una </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>se leen término a término, mientras que Na+ + Cl- = NaCl, Fe+3, </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>Fe+++ y Na+(aq)+Cl-(aq) conservan sus cargas.  Un lado o término vacío, </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>Dos escrituras de una misma especie (Fe+++ y Fe+3) reciben un aviso.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>Una ecuación completa pegada conserva sus miembros: de las ecuaciones ajustadas en las que cada especie queda en el lado en que se escribió, se muestra aquella en la que cambian menos números de oxidación, de modo que solo reaccionan los pares redox (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O da 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). Una nota avisa cuando varias conservan los miembros y su proporción no está fijada, o cuando ninguna lo hace y qué especies cambiaron de lado. Los coeficientes escritos en la ecuación se comprueban, y una nota dice si ajustan la ecuación.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>Re&amp;gresar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;iguiente</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>Casilla %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>Casilla %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>Usar la escritura propuesta</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>Por qué no hay ecuación</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>Ajustar en el medio adecuado</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>&amp;Todas las ecuaciones independientes</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>Todas las ecuaciones independientes</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>Se ajusta en medio básico.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>Se ajusta en medio ácido.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>Ajustar en medio &amp;básico</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>&amp;Ajustar en medio ácido</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>Especie %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>La casilla %1 admite como mucho %2 caracteres; no se ha pegado nada.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>La ecuación tiene %n especie, más de las que caben en las casillas %1 a %2.</numerusform>
            <numerusform>La ecuación tiene %n especies, más de las que caben en las casillas %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>La ecuación tiene %n especie; con las casillas anteriores son %1, menos de las %2 que necesita esta reacción.</numerusform>
            <numerusform>La ecuación tiene %n especies; con las casillas anteriores son %1, menos de las %2 que necesita esta reacción.</numerusform>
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
        <translation> (1 nota más)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (%n nota más)</numerusform>
            <numerusform> (%n notas más)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>Copiar como LaTeX (mhchem)</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>Copiar como Unicode</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>Copiar como MathML</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Guardar los resultados</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Archivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Imprimir los resultados</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Análisis de especies</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>Ecuación %1, primer miembro</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>Ecuación %1, segundo miembro</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>Ecuación %1, flecha</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>El primer miembro está ajustado con el segundo.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>Copiar todas las ecuaciones</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Procedimiento</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Mostrar el procedimiento</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>G&amp;uardar…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>Notación &amp;simple</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>Copiar todas las ecuaciones</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n ecuación química ajustada</numerusform>
            <numerusform>%n ecuaciones químicas ajustadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>Las ecuaciones se han copiado al portapapeles.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>Ecuaciones ajustadas</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>No se pudo guardar.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>Números de &amp;oxidación</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>G&amp;uardar…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Guardar el procedimiento</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Imprimir el procedimiento</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>Cómo se hallan las ecuaciones</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>El procedimiento</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>&amp;Volver a las ecuaciones</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>Volver a las ecuaciones</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Archivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>No se pudo guardar.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>Método de resolución</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>Método &amp;algebraico</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>Método algebraico</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>Método &amp;matricial</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>Método matricial</translation>
    </message>
</context>
</TS>
