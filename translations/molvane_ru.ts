<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>Молек.</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элем.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Частица</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>ваши коэффициенты расставлены верно</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>ваши коэффициенты расставлены верно; разделите их на %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>ваши коэффициенты расставлены неверно: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>все ваши коэффициенты равны 0; проверять нечего</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>члены без коэффициента считаются с коэффициентом 1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>заряд</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Водород</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Гелий</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Литий</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Бериллий</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Бор</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Углерод</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Азот</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Кислород</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Фтор</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Натрий</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Магний</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Кремний</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>Фосфор</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сера</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Хлор</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Аргон</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Калий</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Кальций</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Скандий</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Титан</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>Ванадий</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Хром</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Марганец</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Кобальт</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Никель</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Цинк</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Галлий</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Германий</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Мышьяк</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Селен</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Бром</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Криптон</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>Рубидий</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Стронций</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Иттрий</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Цирконий</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Ниобий</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Молибден</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Технеций</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Рутений</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Родий</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Палладий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Кадмий</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Индий</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Олово</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Сурьма</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Теллур</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Йод</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ксенон</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Цезий</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Барий</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Лантан</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Церий</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Празеодим</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Неодим</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>Прометий</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Самарий</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Европий</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Гадолиний</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Тербий</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Диспрозий</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Гольмий</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Эрбий</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Тулий</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Иттербий</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Лютеций</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Гафний</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Тантал</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Вольфрам</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Рений</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Осмий</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Иридий</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Платина</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Ртуть</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Таллий</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Свинец</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Висмут</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Полоний</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Астат</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Радон</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Франций</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Радий</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Актиний</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Торий</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Протактиний</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Нептуний</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Плутоний</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Америций</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Кюрий</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Берклий</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Калифорний</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Эйнштейний</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Фермий</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>Менделевий</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>Нобелий</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Лоуренсий</translation>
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
        <translation>возможно, имелось в виду %1?</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>Введите формулу без обозначения агрегатного состояния: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>Введите формулу без коэффициента: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 читается как %2 с зарядом %3; для иона введите %4 или %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 читается как %2 с зарядом %3</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 читается как %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>знак - перед --&gt; читается как заряд %1; поставьте пробел перед стрелкой, если это не заряд</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 читается как стрелка</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 и %2 — одна и та же частица, записанная по-разному</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>стороны в том виде, как они записаны, сохраняет больше одного уравнённого уравнения: их соотношение не определено (оно зависит от условий), поэтому ни одно из уравнений само по себе не является ответом</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>ни одно уравнённое уравнение не оставляет каждую частицу на той стороне, где она записана</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 образуется, а не расходуется</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 расходуется, а не образуется</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 не участвует в уравнении</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 — электрон: это полуреакция, которую набор частиц записать не может; уравняйте вместо неё всё окислительно-восстановительное уравнение</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Для заданных частиц уравнение реакции составить нельзя.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>частицы не заданы</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>частиц должно быть от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>формула %1 длиннее %2 символов</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>левая часть уравнения пуста</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>правая часть уравнения пуста</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>член %1 левой части пуст</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>член %1 правой части пуст</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>в уравнении больше одной стрелки</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>у члена %1 левой части коэффициент %2; коэффициенты должны быть целыми числами</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>у члена %1 правой части коэффициент %2; коэффициенты должны быть целыми числами</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>между частями уравнения нет стрелки; поставьте между ними = или -&gt;</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 не читается как стрелка; поставьте = или -&gt; между частями уравнения</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>Строчная буква не на своём месте в этой формуле.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>Элемента из этой частицы не существует.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>Скобки в этой частице не закрыты.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>В этой частице не найдено ни одного элемента.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>В этой частице больше 10 элементов.  10 — максимум.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>Одинаковые частицы не допускаются.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>Каждый элемент должен входить хотя бы в две частицы.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>Хотя бы 2 частицы должны быть заряжены, или все заряды должны быть нулевыми.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>Ошибка в записи заряда.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>Заряд должен быть от +99 до -99.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>Недопустимый символ в формуле.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>Ожидаются молекулы сольватации или двойная соль.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>Недопустимый пробел в формуле.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>В этой частице есть пустые скобки.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>Формула не может начинаться с числа.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>Частица не может начинаться со знака.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>Число атомов в этой частице слишком велико.  32767 — максимум.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>В этих частицах больше 11 разных элементов.  11 — максимум.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>Анализ частиц</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Анализ частиц</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>Каждая частица с зарядом и молекулярной массой и каждый её элемент с символом, числом атомов и названием.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>П&amp;равила</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Н&amp;азад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Для заданных частиц уравнение реакции составить нельзя.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Пр&amp;осмотр</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>&amp;Ещё</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>Страница 1 из 2</translation>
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
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>Изображение молекулы</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>Объёмная модель молекулы на чёрном фоне: цепочка атомов углерода голубого цвета, окружённая красными атомами кислорода и белыми атомами водорода.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Авторы —</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>разработчики Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Идея и консультации по химии —</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Для учеников и учителей</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>химии</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>Общее число веществ и ионов:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>Общее число веществ и ионов</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>Среда реакции</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>Нейтральная или неводная</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Кислая</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ и H2O будут автоматически добавлены в список веществ.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Щелочная</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- и H2O будут автоматически добавлены в список веществ.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>&amp;Показать анализ частиц</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>П&amp;равила</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Н&amp;азад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>Введите по одной формуле в каждое поле:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>Правила ввода формул</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>Правила ввода формул</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>О программе Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>Если поле стало красным, здесь появится причина.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>Вер&amp;нуться</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>Пр&amp;осмотр</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Н&amp;азад</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>Страница 2 из 2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane: расстановка коэффициентов в уравнениях реакций</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>Уравнение или частицы</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>Введите уравнение целиком или частицы через пробел.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>нейтральная</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>кислая среда</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>щелочная среда</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>Копировать HTML</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>Копировать LaTeX</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>Копировать MathML</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Ход решения</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Анализ частиц</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>Недавние уравнения</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>Всё вычисляется на этом устройстве; ничего из введённого никуда не отправляется.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>Введите уравнение, чтобы расставить коэффициенты.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>В кислой среде:</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>В щелочной среде:</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>Уравнять в кислой среде</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>Уравнять в щелочной среде</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>Каждую строку уравнивает только нулевое решение.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>Уравнивать нечего.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Частица</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>Молярная масса</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>Текст слишком длинный.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>Уравнено.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>Независимые уравнения реакций: %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>Для заданных частиц уравнение реакции составить нельзя.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>Одна из частиц не принята.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>Текст не удалось прочитать.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>Копирование здесь запрещено.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>Не удалось загрузить вычислительное ядро.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>Реакции, по одной в строке</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>Как в пакетном файле: уравнение целиком или частицы, впереди --acidic или --basic; строка, начинающаяся с #, пропускается.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>Число для перемешивания (необязательно)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>Целое число расставляет реакции в порядке, полученном из него; если поле пустое, порядок сохраняется.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>Составить рабочий лист</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Пропущенные строки</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>Печать заданий</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>Сохранить задания как HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Печать ответов</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>Сохранить ответы как HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>Реакций на листе: %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>Ни одно уравнение реакции составить не удалось.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Число должно быть целым, от 0 до 18446744073709551615.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>Рабочий лист составить не удалось.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>Обозначьте каждый неизвестный коэффициент буквой, частицы — на указанных сторонах:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>Атомы показывают, какие частицы расходуются, а какие образуются: %1 слева, %2 справа.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>Обозначьте каждый неизвестный коэффициент буквой:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>В кислой среде может участвовать также %1.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>В щелочной среде может участвовать также %1.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>У каждого элемента слева должно быть столько же атомов, сколько справа:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>Заряды, то есть заряд каждого иона, умноженный на его букву, должны давать одну и ту же сумму с обеих сторон:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 входит в наибольшее число уравнений по элементам (%2), поэтому примем его коэффициент равным 1:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 входит в столько же уравнений по элементам, сколько любая другая частица, и содержит больше всего атомов, поэтому примем его коэффициент равным 1:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 — первая из частиц, входящих в наибольшее число уравнений по элементам, поэтому примем её коэффициент равным 1:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>В уравнении для %1 неизвестно только %2: %3, значит, %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>В уравнении для %1 неизвестно только %2: %3, значит, %4 и %5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>Ни в одном уравнении не осталось только одного неизвестного, поэтому решим вместе уравнения для %1:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>Решённые вместе, они дают %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>Некоторые коэффициенты — дроби: умножим все на %1, наименьшее общее кратное знаменателей %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: %2 не участвует в реакции.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 отрицательно: %2 образуется, а не расходуется, поэтому переходит вправо.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 отрицательно: %2 расходуется, а не образуется, поэтому переходит влево.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>Посчитайте атомы каждого элемента с обеих сторон, коэффициент × атомы:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>Посчитайте атомы каждого элемента и заряд с обеих сторон, коэффициент × атомы или заряд:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>Каждый элемент даёт одну и ту же сумму с обеих сторон, значит, уравнение уравнено.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>Каждый элемент и заряд дают одну и ту же сумму с обеих сторон, значит, уравнение уравнено.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>заряд</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>Независимые уравнения этого набора: %1. У каждого свои коэффициенты, поэтому матричный метод ниже находит их все.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>Для этого набора нет уравненного уравнения, поэтому искать коэффициенты буквами нечего; матричный метод ниже показывает почему.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>Элемент этого набора входит только в одну частицу, поэтому набор нельзя уравнять в таком виде; матричный метод ниже показывает почему.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>В уравнении для %1 неизвестно только %2: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>Ваши коэффициенты</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>Почему набор отклонён</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>Уравнения нет</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>Несколько уравнений</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>Неизвестные</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>Уравнение для каждого элемента</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>Один коэффициент равен 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Подстановка</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>Избавление от дробей</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Схема реакции</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>Подсчёт атомов</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>Уравнение для каждой строки</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Приведение матрицы</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>Свободные неизвестные</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Целые числа</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>Степени окисления</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>Отданные и принятые электроны</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>Полуреакции</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>заряд</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>перестановка</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>уравнение</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>Одна неизвестная на каждую частицу, у каждой частицы свой столбец; стороны определяются в конце: отрицательное значение ставит частицу в левую часть, положительное — в правую.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: добавляются кислой средой.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: добавляются щелочной средой.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>Сколько атомов каждого элемента и какой заряд содержит каждая частица:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>Буквы обозначают эти частицы:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>Каждая строка таблицы даёт одно уравнение: сумма чисел строки, умноженных на неизвестные частиц, равна 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>Строки как в таблице: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>Строки комбинируют, как комбинируют уравнения, пока матрица не примет приведённый ступенчатый вид: каждая строка начинается с 1, своего ведущего элемента, который стоит правее, чем в строке выше, а все остальные числа в столбце ведущего элемента равны 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(Длинная цепочка: каждая матрица показана после последней операции над её столбцом.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>Элементарные преобразования строк не нужны.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>Приведённый ступенчатый вид, ведущие элементы отмечены:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>Столбцы с ведущими элементами: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>Ранг — это число ведущих элементов, %1: столько уравнений говорит что-то новое.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>Свободные неизвестные (столбцы без ведущего элемента): %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>Свободная неизвестная может принимать любое значение; значения остальных следуют из него.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>Ни в одном столбце нет ведущего элемента, поэтому искать уравнение нечего.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>Число независимых уравнений = число частиц - ранг = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1, остальные свободные неизвестные равны 0: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>Уравнение %1: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>Умножаем на %1, наименьшее общее кратное знаменателей: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>Делим на %1, их наибольший общий делитель: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>Их наибольший общий делитель равен 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>Отрицательные члены — влево, положительные — вправо:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>Каждая строка: атомы левой части (коэффициент × число) | атомы правой части.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>Ни одна частица не содержит атомов или заряда, поэтому уравнивать нечего.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>Заряд есть только у %1, поэтому эта частица не может участвовать.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>Без %1 заряд есть только у %2, поэтому эта частица не может участвовать.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 входит только в состав %2, поэтому %2 не может участвовать.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>Без %1 элемент %2 входит только в состав %3, поэтому %3 не может участвовать.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>Без %1 не остаётся ни одной частицы: единственное решение — не брать ни одной частицы.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>Уравнять %1 можно, только не взяв ни одной частицы: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>Без %1 уравнять %2 можно, только не взяв ни одной частицы: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>Набор в нейтральной среде содержит заряженные частицы; с %1 коэффициенты расставляются:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>В кислой среде: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>В щелочной среде: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>Число независимых реакций в этом наборе: %1; любое уравнение этих частиц с расставленными коэффициентами — их комбинация.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>Комбинация, в которой участвуют все частицы: %1, делённая на наибольший общий делитель:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>Это лишь одна из бесконечного множества комбинаций: любая комбинация уравнена, и химия не предпочитает ни одну из них другим.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>Ни в одной комбинации не участвуют все частицы: %1 не участвует ни в одной из них.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>Ни в одной комбинации не участвуют все частицы: %1 не участвуют ни в одной из них.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>Некоторые коэффициенты — дроби со знаменателем %1: умножим все на %1.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 входит только в состав %2.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 входят только в состав %2.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>Поэтому не может участвовать %1, и набор отклоняется.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>Уравнения ниже относятся к набору без %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>Для набора без %1:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: %2 не участвует.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: %2 не участвуют.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>В наборе нет заряженных частиц; с добавлением H2O коэффициенты расставляются:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>Из %1 расставить коэффициенты позволяет только добавление %2:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>С %1: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>Правила по порядку: элемент в простом веществе 0; одноэлементный ион — его заряд; соль известных ионов — собственные степени окисления ионов; F −1; группа 1 +1, группа 2 +2, Al +3; H +1 (−1 в гидридах металлов); O −2; последний элемент — столько, чтобы сумма степеней окисления была равна заряду.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>в</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 — соль известных ионов, и каждый ион сохраняет свои степени окисления: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: правила задают только среднюю степень окисления %2, %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: правила не различают %2, поэтому им приписывается средняя степень окисления их атомов, %3, а не собственные значения.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 окисляется: его степень окисления повышается с %2 до %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 восстанавливается: его степень окисления понижается с %2 до %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 и окисляется, и восстанавливается, с %2 до %3 и до %4: это диспропорционирование.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 переходит от %2 и от %3 к %4: это конпропорционирование.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 — окислитель; принято электронов на формульную единицу: %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 — восстановитель; отдано электронов на формульную единицу: %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 — окислитель.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 — восстановитель.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 — одновременно окислитель и восстановитель.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>Отдано электронов: %1; принято электронов: %2, в уравнении с расставленными коэффициентами.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>Изменения %1 основаны на средних степенях окисления, которые правила точнее не задают.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>Уравнение разбивается на полуреакцию окисления и полуреакцию восстановления, и каждая уравнивается отдельно в %1 среде.</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>кислой</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>щелочной</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>Полуреакция окисления:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>Полуреакция восстановления:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>Что окисляется или восстанавливается и что образуется:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>Уравниваем %1:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>Уравниваем O с помощью H2O:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>Уравниваем H с помощью H+:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>В щелочной среде добавляем к обеим частям столько OH−, сколько есть H+:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ и OH− образуют H2O; сокращаем воду, которая стоит в обеих частях:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>Заряд слева %1, справа %2: добавляем %3 e−, чтобы уравнять его:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>Атомы %1 уже уравнены.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>Умножаем полуреакцию окисления на %1, а полуреакцию восстановления на %2, чтобы отданных электронов было столько же, сколько принятых: %3, их наименьшее общее кратное:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>Складываем полуреакции:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>Сокращаем то, что стоит в обеих частях, сначала электроны:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>Полуреакции нельзя записать частицами этого набора, поэтому коэффициенты расставляются методом электронного баланса.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1, восстановитель, повышает степень окисления на %2 в расчёте на формульную единицу: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1, окислитель, понижает степень окисления на %2 в расчёте на формульную единицу: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>Наименьшее общее кратное %1 и %2 равно %3: %4 %5 на %6 %7, чтобы отданных электронов было столько же, сколько принятых.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>Остальные частицы подбираются по балансу атомов, что может добавить ещё окислителя или восстановителя, если он участвует и по-другому:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>В ионном виде ионы, которые стоят в обеих частях без изменений, сокращаются (%1), и остаётся сокращённое ионное уравнение:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>После возвращения ионов-наблюдателей, в виде частиц набора:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>Вы ввели: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>Ваши коэффициенты расставлены верно: каждый элемент и заряд дают одну и ту же сумму с обеих сторон.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>Ваши коэффициенты расставлены верно, но у них есть общий множитель: разделите их на %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>С вашими коэффициентами не сходится %1. Каждая строка: левая часть (коэффициент × число) | правая часть.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>Все ваши коэффициенты равны 0: проверять нечего.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>Члены без коэффициента считаются с коэффициентом 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>Ниже коэффициенты расставляются с самого начала.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>Из уравнений, в которых каждая частица стоит на той стороне, где её ввели, показано то, в котором меняется меньше всего степеней окисления, чтобы реагировали только окислительно-восстановительные пары.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>Несколько уравнений сохраняют каждую частицу на той стороне, где её ввели: их соотношение зависит от условий, поэтому ни одно из них само по себе не является ответом.</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>Авторы —</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>разработчики Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>Идея и консультации по химии —</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>Для учеников и учителей</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>химии</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. Вещества можно вводить в любом порядке.  Порядок</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>не имеет значения.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. В символах элементов важен регистр букв.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>Пример: H распознаётся как водород, а h — нет.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>Допустимы элементы с Z=1 по 103.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. Индексы вводятся обычными числами.  Скобки можно </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>ставить, но часто они не нужны.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. Можно использовать скобки трёх видов в любой иерархии:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }, ( ) и [ ].  Их можно вкладывать в любом порядке, но </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>все они должны быть закрыты.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. Заряд иона вводится так: сначала знак, затем </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>величина.  Так, (CO3)-2 и CO3-2 допустимы, а (CO3)2-</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>нет. Если заряд равен единице, достаточно знака: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+, OH- и H+ допустимы.  Заряд иона пишется вне </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>скобок.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. Кристаллизационную воду, другие молекулы сольватации и даже </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>двойные соли вводят через точку (.) или </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>подчёркивание (_).  Примеры: NiSO4.7H2O или CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. К ионам нельзя присоединять частицы через точку </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>или подчёркивание.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. В формуле вещества не может быть чисел больше 999.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. Формулы, скопированные из других программ, можно вводить </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>как есть.  Нижние и верхние индексы читаются как числа и заряды: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O, SO₄²⁻ и Fe³⁺ читаются как H2O, SO4-2 и Fe+3.  Заряд может </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>стоять и после знака ^: SO4^2- и Fe^3+.  Точка в середине строки (·) </translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>заменяет точку, а агрегатное состояние в конце, (s), (l), (g) </translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>или (aq), не учитывается.  Уравнение целиком, например</translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2, можно вставить или ввести </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>в одно поле; оно заполнит это поле и следующие.  Fe3+ по </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>правилу 5 читается как три атома железа с зарядом +1; для иона </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>введите Fe+3 или Fe³⁺.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16, версию 1.0, написали разработчики Molvane, </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>они же придумали программу и дали химические консультации.  Это </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>свободная программа, созданная проектом Molvane для учеников и </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>учителей химии.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>Программа принимает до десяти частиц и </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>составляет одно или несколько уравнений реакций.  Если для </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>заданных частиц уравнения не существует, программа </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>сообщает, что составить его нельзя.  Быстрая расстановка </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>коэффициентов делает программу полезной </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>и ученикам, и учителям!</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Советы по работе с Molvane:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  Клавиша [Enter] переводит к следующему полю при </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     вводе частиц.  После последней частицы </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     нажмите [Enter] ещё раз, чтобы выбрать </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [Далее].</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  Анализ частиц содержит много полезных </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     сведений, в том числе молекулярную массу</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     каждой частицы.  Он помогает и проверить,</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     правильно ли вы ввели формулы.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  Если возможно несколько уравнений, однозначного</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     ответа часто нет.  Возможны разные наборы</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     независимых уравнений.  Программа не выбирает</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     какой-то один.  Введите вещества в другом порядке —</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     и, скорее всего, увидите другие уравнения.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  Если поле стало красным после ввода всех</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     формул и попытки продолжить, значит, в формуле</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     есть ошибка.  Наведите указатель мыши на красное поле,</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     и появится причина ошибки.  Исправьте её</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     и продолжайте.  Кроме того, S2- читается как S2-1.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  Программа не знает, верна ли формула химически.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     Если ввести H20 (аш-два-ноль) вместо H2O</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (аш-два-о), программа решит, что имелось в виду H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (аш-двадцать), и попытается составить с ним</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     уравнение.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>Если уравнение вводится целиком, коэффициент может стоять вплотную</translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>перед заглавной буквой, скобкой или коэффициентом с </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>формулой разделяет члены, с примечанием: H2+O2=H2O и </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>и дробный коэффициент отклоняются; </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>ничего не вставляется.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>к формуле (2H2O), а =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ и –&gt; </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>тоже стрелки, даже вплотную к члену (O2--&gt;H2O), но e---&gt; и </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>MnO4^--&gt; сохраняют заряд.  Знак + без пробелов после формулы и </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>2Na+Cl2=2NaCl читаются по членам, а Na+ + Cl- = NaCl, Fe+3, </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>Fe+++ и Na+(aq)+Cl-(aq) сохраняют заряды.  Пустая часть или член </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>Две записи одной частицы (Fe+++ и Fe+3) получают примечание.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>Вставленное целиком уравнение сохраняет свои части: из уравненных реакций, в которых каждое вещество стоит в той части, где его написали, показана та, в которой меняется меньше всего степеней окисления, так что реагируют только окислительно-восстановительные пары (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O даёт 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). Примечание сообщает, если таких уравнений несколько и их соотношение не определено, или если нет ни одного и какие вещества перешли в другую часть. Коэффициенты, написанные в уравнении, проверяются, и примечание говорит, верны ли они.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>Вер&amp;нуться</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>Поле %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>Поле %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>Использовать предложенную запись</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Использовать %1</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>Почему уравнения нет</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>Уравнять в подходящей среде</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>Все &amp;независимые уравнения</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>Все независимые уравнения</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>Коэффициенты расставляются в щелочной среде.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>Коэффициенты расставляются в кислой среде.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>Уравнять в &amp;щелочной среде</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>Уравнять в кис&amp;лой среде</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>Частица %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>Поле %1 вмещает не более %2 символов; ничего не вставлено.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>В уравнении %n частица, больше, чем вмещают поля с %1 по %2.</numerusform>
            <numerusform>В уравнении %n частицы, больше, чем вмещают поля с %1 по %2.</numerusform>
            <numerusform>В уравнении %n частиц, больше, чем вмещают поля с %1 по %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>В уравнении %n частица; вместе с полями перед ним это %1, меньше чем %2, нужных для этой реакции.</numerusform>
            <numerusform>В уравнении %n частицы; вместе с полями перед ним это %1, меньше чем %2, нужных для этой реакции.</numerusform>
            <numerusform>В уравнении %n частиц; вместе с полями перед ним это %1, меньше чем %2, нужных для этой реакции.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>Примечание: </translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation> (ещё 1 примечание)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (ещё %n примечание)</numerusform>
            <numerusform> (ещё %n примечания)</numerusform>
            <numerusform> (ещё %n примечаний)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>Копировать как LaTeX (mhchem)</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>Копировать как Unicode</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>Копировать как MathML</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>Сохранить результаты</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Файлы HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>Печать результатов</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>Анализ частиц</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>Уравнение %1, левая часть</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>Уравнение %1, правая часть</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>Уравнение %1, стрелка</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>Число атомов каждого элемента слева и справа одинаково.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>Копировать все уравнения</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Ход решения</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Показать ход решения</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>Прос&amp;тая запись</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>Обычный размер</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>Копировать все уравнения</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n уравнение реакции</numerusform>
            <numerusform>%n уравнения реакции</numerusform>
            <numerusform>%n уравнений реакции</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>Уравнения скопированы в буфер обмена.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>Уравнения реакций с расставленными коэффициентами</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>Степени &amp;окисления</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Сохранить ход решения</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Печать хода решения</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>Как находятся уравнения</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>Ход решения</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>&amp;Назад к уравнениям</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>Назад к уравнениям</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Файлы HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>Метод решения</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>&amp;Алгебраический метод</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>Алгебраический метод</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>&amp;Матричный метод</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>Матричный метод</translation>
    </message>
</context>
</TS>
