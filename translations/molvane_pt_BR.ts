<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Espécie</translation>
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
        <translation>Qtde.</translation>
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
        <translation>seus coeficientes balanceiam a equação</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>seus coeficientes balanceiam a equação; divida-os por %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>seus coeficientes não balanceiam a equação: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>seus coeficientes são todos 0; não há equação para verificar</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>termos sem coeficiente contam como 1</translation>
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
        <translation>Hidrogênio</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hélio</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lítio</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Berílio</translation>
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
        <translation>Nitrogênio</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxigênio</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Flúor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neônio</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sódio</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésio</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alumínio</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silício</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>Fósforo</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Enxofre</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Cloro</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argônio</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potássio</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Cálcio</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Escândio</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titânio</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>Vanádio</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Cromo</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganês</translation>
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
        <translation>Níquel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinco</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gálio</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germânio</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsênio</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selênio</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Bromo</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Criptônio</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>Rubídio</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Estrôncio</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Ítrio</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zircônio</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Nióbio</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibdênio</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Tecnécio</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Rutênio</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Ródio</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Paládio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cádmio</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Índio</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Estanho</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimônio</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Telúrio</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iodo</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xenônio</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Césio</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Bário</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantânio</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cério</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodímio</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodímio</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>Promécio</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samário</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Európio</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolínio</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Térbio</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Disprósio</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Hólmio</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Érbio</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Túlio</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Itérbio</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutécio</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Háfnio</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tântalo</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstênio</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Rênio</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Ósmio</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Irídio</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platina</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Tálio</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Chumbo</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuto</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polônio</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astato</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radônio</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Frâncio</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Actínio</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Tório</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactínio</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Urânio</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Netúnio</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutônio</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Amerício</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Cúrio</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berquélio</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Califórnio</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einstênio</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Férmio</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Mendelévio</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Nobélio</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Laurêncio</translation>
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
        <translation>você quis dizer %1?</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>Digite a fórmula sem o estado físico: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>Digite a fórmula sem o coeficiente: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 é lido como %2 com carga %3; para o íon, escreva %4 ou %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 é lido como %2 com carga %3</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 é lido como %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>o - antes de --&gt; é lido como a carga de %1; coloque um espaço antes da seta se não for uma carga</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 é lido como uma seta</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 e %2 são a mesma espécie escrita de duas formas</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>mais de uma equação balanceada mantém os lados como foram digitados: a proporção entre elas não é fixa (depende das condições), então nenhuma das equações sozinha é a resposta</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>nenhuma equação balanceada mantém cada espécie no lado em que foi digitada</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 é formado, não consumido</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 é consumido, não formado</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 não participa da equação</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 é um elétron: isto é uma semirreação, que um conjunto de espécies não pode conter; balanceie em vez disso a equação redox completa</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Não existe equação balanceada para estas espécies químicas.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>nenhuma espécie informada</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>o conjunto deve ter de %1 a %2 espécies ao todo, não %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>a fórmula %1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>o lado esquerdo da equação está vazio</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>o lado direito da equação está vazio</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>o termo %1 do lado esquerdo está vazio</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>o termo %1 do lado direito está vazio</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>a equação tem mais de uma seta</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>o termo %1 do lado esquerdo tem o coeficiente %2; os coeficientes devem ser números inteiros</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>o termo %1 do lado direito tem o coeficiente %2; os coeficientes devem ser números inteiros</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>não há seta entre os lados da equação; escreva = ou -&gt; entre eles</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 não é lido como uma seta; escreva = ou -&gt; entre os lados da equação</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>Letra minúscula fora do lugar nesta fórmula.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>Um elemento desta espécie não existe.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>Os parênteses desta espécie não estão fechados corretamente.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>Nenhum elemento foi reconhecido nesta espécie.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>Esta espécie tem mais de 10 elementos.  10 é o máximo.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>Espécies repetidas não são permitidas.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>Cada elemento deve aparecer em pelo menos duas espécies.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>Pelo menos 2 espécies devem ter carga, ou todas as cargas devem ser zero.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>Erro na escrita da carga.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>A carga deve estar entre +99 e -99.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>Caractere inválido na fórmula.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>Eram esperadas moléculas de solvatação ou um sal duplo.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>Espaço inválido na fórmula.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>Esta espécie tem um par de parênteses vazio.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>Uma fórmula não pode começar com um número.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>Uma espécie não pode começar com um sinal.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>Um número de átomos desta espécie é grande demais.  32767 é o máximo.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>Estas espécies têm mais de 11 elementos diferentes.  11 é o máximo.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>Análise das espécies químicas</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Análise das espécies</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>Cada espécie com sua carga e massa molecular, e cada um de seus elementos com símbolo, quantidade e nome.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>Re&amp;gras</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Não existe equação balanceada para estas espécies químicas.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Revis&amp;ar</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Mais</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>R&amp;ecomeçar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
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
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>Imagem de uma molécula</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>Um modelo compacto de uma molécula sobre fundo preto: uma cadeia de átomos de carbono, em ciano, rodeada de átomos de oxigênio vermelhos e de hidrogênio brancos.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Escrito por</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>os desenvolvedores do Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Ideia e orientação química</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Feito para os alunos e professores</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>de química</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Começar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>Número total de compostos e íons:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>Número total de compostos e íons</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>Meio da reação</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>Neutro ou não aquoso</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ e H2O serão incluídos automaticamente na lista de compostos.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- e H2O serão incluídos automaticamente na lista de compostos.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>&amp;Mostrar a análise das espécies</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>Re&amp;gras</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>Digite uma única espécie química por campo:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>Regras para digitar fórmulas</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>Regras para digitar fórmulas</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>Sobre o Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>Se um campo ficar vermelho, o motivo aparece aqui.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>Confirmar saída</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>Revis&amp;ar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>R&amp;ecomeçar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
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
        <translation>Molvane: balanceamento de equações químicas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>Equação ou espécies</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>Digite uma equação inteira ou as espécies separadas por espaços.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Meio</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutro</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>meio ácido</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>meio básico</translation>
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
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Passo a passo</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Análise das espécies</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>Equações recentes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>Tudo é calculado neste aparelho; nada do que você digita é enviado.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>Digite uma equação para balanceá-la.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>Em meio ácido:</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>Em meio básico:</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>Balancear em meio ácido</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>Balancear em meio básico</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>Só a solução nula equilibra todas as linhas.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>Não há nada para balancear.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>O texto é longo demais.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>Balanceada.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>Equações balanceadas independentes: %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Não existe equação balanceada para estas espécies químicas.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>Uma espécie não foi aceita.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>Não foi possível ler o texto.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>Copiar não é permitido aqui.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>Não foi possível carregar o núcleo de cálculo.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Lista de exercícios</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>Reações, uma por linha</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>Como num arquivo em lote: uma equação inteira ou as espécies, com --acidic ou --basic antes; uma linha que começa com # é ignorada.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>Semente para embaralhar (opcional)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>Um número inteiro põe as reações numa ordem tirada dele; vazio, a ordem é mantida.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>Gerar a lista</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Linhas ignoradas</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>Imprimir os exercícios</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>Salvar os exercícios como HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Imprimir o gabarito</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>Salvar o gabarito como HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>Reações na lista: %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>Nenhuma reação pôde ser balanceada.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>A semente deve ser um número inteiro de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>Não foi possível gerar a lista.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>Escreva uma letra para cada coeficiente desconhecido, com as espécies nos lados dados:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>Os átomos mostram quais espécies são consumidas e quais são formadas: %1 à esquerda, %2 à direita.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>Escreva uma letra para cada coeficiente desconhecido:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>Em meio ácido, %1 também pode participar.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>Em meio básico, %1 também pode participar.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>Cada elemento deve ter tantos átomos à esquerda quanto à direita:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>As cargas, a carga de cada íon vezes sua letra, devem somar o mesmo nos dois lados:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 aparece em mais equações de elementos (%2), então seu coeficiente vale 1:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 aparece em tantas equações de elementos quanto qualquer outra espécie e tem mais átomos, então seu coeficiente vale 1:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 é a primeira das espécies que aparecem em mais equações de elementos, então seu coeficiente vale 1:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>Na equação de %1 só %2 é desconhecido: %3, então %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>Na equação de %1 só %2 é desconhecido: %3, então %4 e %5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>Nenhuma equação tem uma só incógnita, então resolva juntas as equações de %1:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>Resolvidas juntas, elas dão %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>Alguns coeficientes são frações: multiplique todos por %1, o mínimo múltiplo comum dos denominadores %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: %2 não participa da reação.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 é negativo: %2 é formado, não consumido, então vai para a direita.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 é negativo: %2 é consumido, não formado, então vai para a esquerda.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>Conte os átomos de cada elemento nos dois lados, coeficiente × átomos:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>Conte os átomos de cada elemento e a carga nos dois lados, coeficiente × átomos ou carga:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>Cada elemento soma o mesmo nos dois lados, então a equação está balanceada.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>Cada elemento e a carga somam o mesmo nos dois lados, então a equação está balanceada.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>Equações independentes deste conjunto: %1. Cada uma tem seus próprios coeficientes, então o método matricial abaixo encontra todas.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>Não existe equação balanceada para este conjunto, então não há coeficientes a encontrar com letras; o método matricial abaixo mostra por quê.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>Um elemento deste conjunto está em uma só espécie, então o conjunto não pode ser balanceado como foi dado; o método matricial abaixo mostra por quê.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>Na equação de %1 só %2 é desconhecido: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>Seus coeficientes</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>Por que o conjunto é recusado</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>Nenhuma equação</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>Várias equações</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>As incógnitas</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>Uma equação por elemento</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>Um coeficiente igual a 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Substituição</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>Eliminando as frações</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>O resultado</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Equação não balanceada</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>Contagem de átomos</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>Uma equação por linha</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Escalonamento</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>Variáveis livres</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Números inteiros</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>Números de oxidação</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>Elétrons perdidos e ganhos</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>Semirreações</translation>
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
        <translation>a carga</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>troque</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>equação</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>Uma incógnita por espécie, cada espécie em uma coluna própria; os lados são decididos no final: um valor negativo põe sua espécie à esquerda, um positivo à direita.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: dados pelo meio ácido.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: dados pelo meio básico.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>Quantos átomos de cada elemento, e que carga, cada espécie contém:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>As letras representam estas espécies:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>Cada linha da contagem de átomos dá uma equação: o número de átomos de cada espécie vezes sua incógnita, tudo somado, é 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>Linhas como na contagem de átomos: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>As linhas são combinadas, como se combinam equações, até que a matriz esteja na forma escalonada reduzida: cada linha começa com um 1, seu pivô, mais à direita que na linha de cima, e todos os outros números da coluna de um pivô são 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(Cálculo longo: cada matriz é mostrada após a última operação de sua coluna.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>Nenhuma operação de linha é necessária.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>Forma escalonada reduzida, com os pivôs marcados:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>Colunas de pivô: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>O posto é o número de pivôs, %1: quantas das equações dizem algo novo.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>Variáveis livres (colunas sem pivô): %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>Uma variável livre pode assumir qualquer valor; os valores das outras decorrem dele.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>Nenhuma coluna tem pivô, então não há equação a encontrar.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>Equações independentes = espécies - posto = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1, as outras variáveis livres 0: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>Equação %1: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>Multiplicados por %1, o mínimo múltiplo comum dos denominadores: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>Divididos por %1, o máximo divisor comum deles: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>O máximo divisor comum deles é 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>Termos negativos à esquerda, positivos à direita:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>Cada linha: os átomos do lado esquerdo (coeficiente × número) | os do lado direito.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>Nenhuma espécie contém átomo ou carga, então não há nada a balancear.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>Só %1 tem carga, então não pode participar.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>Sem %1, só %2 tem carga, então não pode participar.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 aparece só em %2, então %2 não pode participar.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>Sem %1, %2 aparece só em %3, então %3 não pode participar.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>Sem %1, não sobra nenhuma espécie: a única solução não usa nada de nenhuma espécie.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>A única forma de balancear %1 é não usar nada de nenhuma espécie: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>Sem %1, a única forma de balancear %2 é não usar nada de nenhuma espécie: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>O conjunto está em meio neutro e contém espécies com carga; com %1 ele se balanceia:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>Em meio ácido: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>Em meio básico: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>Este conjunto tem %1 reações independentes: toda equação balanceada destas espécies é uma combinação delas.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>Uma em que todas as espécies participam: %1, dividida pelo seu máximo divisor comum:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>Ela é uma entre infinitas: toda combinação é balanceada, e a química não prefere nenhuma delas às outras.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>Nenhuma combinação tem a participação de todas as espécies: %1 não participa de nenhuma delas.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>Nenhuma combinação tem a participação de todas as espécies: %1 não participam de nenhuma delas.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>Alguns coeficientes são frações de denominador %1: multiplique todos por %1.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 só aparece em %2.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 só aparecem em %2.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>Então a reação não pode incluir %1, e o conjunto é recusado.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>As equações abaixo são as do conjunto sem %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>Do conjunto sem %1:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: %2 não participa.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: %2 não participam.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>O conjunto não contém espécies com carga; com H2O adicionada ele se balanceia:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>De %1, só adicionar %2 permite balanceá-lo:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>Com %1: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>As regras, em ordem: um elemento sozinho 0; um íon de um só elemento sua carga; um sal de íons conhecidos os números próprios dos íons; F −1; grupo 1 +1, grupo 2 +2, Al +3; H +1 (−1 em um hidreto metálico); O −2; o último elemento o que faz os números somarem a carga.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>em</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 é um sal de íons conhecidos, e cada íon mantém seus próprios números de oxidação: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: as regras fixam só o número de oxidação médio de %2, %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: as regras não distinguem %2, então eles recebem o número de oxidação médio de seus átomos, %3, e não números próprios.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 é oxidado: seu número de oxidação sobe de %2 para %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 é reduzido: seu número de oxidação desce de %2 para %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 é oxidado e reduzido ao mesmo tempo, de %2 para %3 e para %4: um desproporcionamento.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 vai de %2 e de %3 para %4: um comproporcionamento.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 é o agente oxidante: elétrons ganhos por unidade de fórmula, %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 é o agente redutor: elétrons perdidos por unidade de fórmula, %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 é o agente oxidante.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 é o agente redutor.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 é ao mesmo tempo o agente oxidante e o agente redutor.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>Elétrons perdidos: %1; elétrons ganhos: %2, na equação balanceada.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>As variações de %1 se baseiam em números de oxidação médios, que as regras não fixam mais.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>A equação é dividida em uma semirreação de oxidação e uma semirreação de redução, cada uma balanceada por si em meio %1.</translation>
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
        <translation>A semirreação de oxidação:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>A semirreação de redução:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>O que é oxidado ou reduzido e o que forma:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>Balanceie %1:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>Balanceie o O com H2O:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>Balanceie o H com H+:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>Em meio básico, adicione aos dois lados tantos OH− quantos H+ houver:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ e OH− formam H2O; cancele a água que aparece nos dois lados:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>A carga é %1 à esquerda e %2 à direita: adicione %3 e− para balanceá-la:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 já está balanceado.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>Multiplique a semirreação de oxidação por %1 e a de redução por %2, para que os elétrons perdidos igualem os ganhos: %3, o mínimo múltiplo comum:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>Some as semirreações:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>Cancele o que aparece nos dois lados, primeiro os elétrons:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>As semirreações não podem ser escritas com as espécies deste conjunto, então a equação é balanceada pelo método do número de oxidação.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1, o agente redutor, sobe %2 por unidade de fórmula: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1, o agente oxidante, desce %2 por unidade de fórmula: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>O mínimo múltiplo comum de %1 e %2 é %3: %4 %5 para cada %6 %7, para que os elétrons perdidos igualem os ganhos.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>As outras espécies saem por tentativa, o que pode acrescentar mais de um agente que também participa de outra forma:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>Escritos como íons, os íons que aparecem inalterados nos dois lados se cancelam (%1), o que deixa a equação iônica líquida:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>Com os íons espectadores de volta, como as espécies do conjunto:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>Você digitou: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>Seus coeficientes balanceiam a equação: cada elemento e a carga somam o mesmo nos dois lados.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>Seus coeficientes balanceiam a equação, mas têm um fator comum: divida-os por %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>Seus coeficientes não balanceiam %1. Cada linha: o lado esquerdo (coeficiente × número) | o lado direito.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>Seus coeficientes são todos 0: não há equação para verificar.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>Termos sem coeficiente contam como 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>Abaixo, a equação é balanceada desde o início.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>Das equações balanceadas que mantêm cada espécie no lado em que foi digitada, a mostrada é a que tem menos números de oxidação que mudam, de modo que só os pares redox reagem.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>Várias equações balanceadas mantêm cada espécie no lado em que foi digitada: a proporção entre elas depende das condições, então nenhuma delas é sozinha a resposta.</translation>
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
        <translation>os desenvolvedores do Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Ideia e orientação química</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Feito para os alunos e professores</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>de química</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. As espécies podem ser digitadas em qualquer ordem.  A ordem</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>não tem importância.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. Os símbolos dos elementos exigem maiúsculas corretas.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>Exemplo: H é reconhecido como hidrogênio e h não é reconhecido.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>São válidos os elementos Z=1 a 103.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. Os índices são digitados como números comuns.  Parênteses podem </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>ser usados, mas muitas vezes não são necessários.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. Três tipos de parênteses podem ser usados em qualquer hierarquia:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }, ( ) e [ ].  Podem ser aninhados em qualquer ordem, mas </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>todos devem ser fechados.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. As cargas iônicas são digitadas com o sinal primeiro e depois o </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>valor.  Assim, (CO3)-2 e CO3-2 são válidos; (CO3)2- não</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>é. Se a carga for um, basta o sinal: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+, OH- e H+ são válidos.  A carga iônica fica fora dos </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>parênteses.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. Água de hidratação, outras moléculas de solvatação ou mesmo </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>sais duplos podem ser digitados com um ponto (.) ou um </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>sublinhado (_).  Exemplos: NiSO4.7H2O ou CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. Íons não podem ter espécies ligadas por </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>ponto ou sublinhado.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. Nenhum número maior que 999 pode aparecer num composto.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. Fórmulas copiadas de outros programas podem ser digitadas como </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>estão.  Índices e expoentes são lidos como números e cargas: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O, SO₄²⁻ e Fe³⁺ são lidos como H2O, SO4-2 e Fe+3.  Uma carga pode </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>também vir após um acento circunflexo: SO4^2- e Fe^3+.  Um ponto alto (·) </translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>serve de ponto, e um estado físico final (s), (l), (g) </translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>ou (aq) é ignorado.  Uma equação inteira como </translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 pode ser colada ou digitada </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>em um campo; ela preenche esse campo e os seguintes.  Fe3+ é lido </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>pela regra 5 como três átomos de ferro com carga +1; para o íon, </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>digite Fe+3 ou Fe³⁺.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16, versão 1.0, foi escrito pelos desenvolvedores do Molvane, </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>que também criaram a ideia e a orientação química.  É </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>um programa livre, feito pelo projeto Molvane para os alunos e </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>professores de química.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>Este programa aceita até dez espécies químicas e </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>produz uma ou mais equações químicas balanceadas.  Se não </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>existir equação balanceada para essas espécies, você é </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>avisado de que nenhuma pode ser produzida.  Por balancear </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>as equações rapidamente, este programa é uma ferramenta útil </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>para alunos e professores!</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Dicas de uso do Molvane:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  Use a tecla [Enter] para ir ao próximo campo ao </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     digitar as espécies.  Depois da última espécie, </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     pressione [Enter] de novo para escolher automaticamente </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [Avançar].</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  A análise das espécies traz várias </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     informações úteis, entre elas a massa molecular</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     de cada espécie.  Ela também serve para conferir</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     se você digitou bem as fórmulas.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  Quando mais de uma equação balanceada é possível, muitas</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     vezes não há uma resposta única.  Vários conjuntos de</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     equações independentes são possíveis.  O programa não</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     prefere nenhum.  Digite as espécies em outra ordem e</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     provavelmente verá outras equações finais.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  Se um campo ficar vermelho depois de digitar todas as</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     fórmulas e tentar avançar, há algum erro</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     na fórmula.  Parar o ponteiro do mouse sobre o campo vermelho</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     mostra o motivo do erro.  Você pode corrigi-lo</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     e avançar.  Além disso, S2- é lido como S2-1.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  O programa não sabe se uma fórmula química é boa ou ruim.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     Se você digitar H20 (agá-dois-zero) querendo H2O</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (agá-dois-ó), o programa supõe que você quis H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (agá-vinte) e tentará escrever uma equação</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     com ela.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>Em uma equação inteira, o coeficiente pode ficar junto da </translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>fórmula e antes de uma maiúscula, um parêntese ou um coeficiente com fórmula </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>separa os termos, com um aviso: H2+O2=H2O e 2Na+Cl2=2NaCl </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>coeficiente fracionário, é recusado </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>e nada é colado.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>fórmula (2H2O), e =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ e –&gt; </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>também são setas, mesmo encostadas em um termo (O2--&gt;H2O), mas </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>e---&gt; e MnO4^--&gt; mantêm uma carga.  Um + sem espaços depois de uma </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>são lidos termo a termo, mas Na+ + Cl- = NaCl, Fe+3, Fe+++ e </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>Na+(aq)+Cl-(aq) mantêm suas cargas.  Um lado ou termo vazio, ou um </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>Duas grafias da mesma espécie (Fe+++ e Fe+3) recebem um aviso.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>Uma equação completa colada mantém seus lados: das equações balanceadas em que cada espécie fica no lado em que foi digitada, é mostrada aquela em que menos números de oxidação mudam, de modo que só os pares redox reagem (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O dá 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). Uma nota avisa quando várias mantêm os lados e a proporção entre elas não é fixa, ou quando nenhuma mantém e quais espécies mudaram de lado. Os coeficientes digitados na equação são conferidos, e uma nota diz se eles balanceiam a equação.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>Campo %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>Campo %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>Usar a grafia sugerida</translation>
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
        <translation>Por que não há equação</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>Balancear no meio que funciona</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>&amp;Todas as equações independentes</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>Todas as equações independentes</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>Ela se balanceia em meio básico.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>Ela se balanceia em meio ácido.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>Balancear em meio &amp;básico</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>Balancear em meio áci&amp;do</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>Espécie %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>O campo %1 aceita no máximo %2 caracteres; nada foi colado.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>A equação tem %n espécie, mais do que cabem nos campos %1 a %2.</numerusform>
            <numerusform>A equação tem %n espécies, mais do que cabem nos campos %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>A equação tem %n espécie; com os campos anteriores são %1, menos que as %2 de que esta reação precisa.</numerusform>
            <numerusform>A equação tem %n espécies; com os campos anteriores são %1, menos que as %2 de que esta reação precisa.</numerusform>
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
        <translation> (mais 1 nota)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (mais %n nota)</numerusform>
            <numerusform> (mais %n notas)</numerusform>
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
        <translation>Salvar os resultados</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Arquivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Imprimir os resultados</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Análise das espécies</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>Equação %1, lado esquerdo</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>Equação %1, lado direito</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>Equação %1, seta</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>O lado esquerdo está balanceado com o direito.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>Copiar todas as equações</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Passo a passo</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Mostrar o passo a passo</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salvar…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>No&amp;tação simples</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>Copiar todas as equações</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n equação química balanceada</numerusform>
            <numerusform>%n equações químicas balanceadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>As equações foram copiadas para a área de transferência.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>Equações balanceadas</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Não foi possível salvar.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>Números de &amp;oxidação</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salvar…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Salvar o passo a passo</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Imprimir o passo a passo</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>Como as equações são obtidas</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>O passo a passo</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>&amp;Voltar às equações</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>Voltar às equações</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Arquivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Não foi possível salvar.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>Método de resolução</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>Método &amp;algébrico</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>Método algébrico</translation>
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
