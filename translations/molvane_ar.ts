<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>الكتلة</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>رمز</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>المادة</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>الشحنة</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الجزيئية</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>معاملاتك توازن المعادلة</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>معاملاتك توازن المعادلة؛ اقسمها على %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>معاملاتك لا توازن المعادلة: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>جميع معاملاتك تساوي 0؛ لا توجد معادلة للتحقق منها</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>الحدود التي بلا معامل تُحسب 1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>شحنة</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>هيدروجين</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>هيليوم</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>ليثيوم</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>بيريليوم</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>بورون</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>كربون</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>نيتروجين</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>أكسجين</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>فلور</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>صوديوم</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>مغنيسيوم</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>ألومنيوم</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>سيليكون</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>فوسفور</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>كبريت</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>كلور</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>أرجون</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>بوتاسيوم</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>كالسيوم</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>سكانديوم</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>تيتانيوم</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>فاناديوم</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>كروم</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>منجنيز</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>حديد</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>كوبلت</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>نيكل</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>نحاس</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>خارصين</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>جاليوم</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>جرمانيوم</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>زرنيخ</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>سيلينيوم</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>بروم</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>كريبتون</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>روبيديوم</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>سترونشيوم</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>إتريوم</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>زركونيوم</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>نيوبيوم</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>موليبدنوم</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>تكنيشيوم</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>روثينيوم</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>روديوم</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>بلاديوم</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضة</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>كادميوم</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>إنديوم</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>قصدير</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>أنتيمون</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>تيلوريوم</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>يود</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>زينون</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>سيزيوم</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>باريوم</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>لانثانوم</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>سيريوم</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>براسيوديميوم</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>نيوديميوم</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>بروميثيوم</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>ساماريوم</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>يوروبيوم</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>جادولينيوم</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>تيربيوم</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>ديسبروسيوم</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>هولميوم</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>إربيوم</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>ثوليوم</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>إتربيوم</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>لوتيشيوم</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>هافنيوم</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>تنتالوم</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>تنجستن</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>رينيوم</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>أوزميوم</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>إريديوم</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>بلاتين</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهب</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>زئبق</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>ثاليوم</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>رصاص</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>بزموت</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>بولونيوم</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>أستاتين</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>رادون</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>فرانسيوم</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>راديوم</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>أكتينيوم</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>ثوريوم</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>بروتكتينيوم</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>يورانيوم</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>نبتونيوم</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>بلوتونيوم</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>أمريسيوم</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>كوريوم</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>بركيليوم</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>كاليفورنيوم</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>أينشتاينيوم</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>فيرميوم</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>مندليفيوم</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>نوبليوم</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>لورنسيوم</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>did you mean %1?</source>
        <translation>هل تقصد %1؟</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>اكتب الصيغة بدون رمز الحالة: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>اكتب الصيغة بدون المعامل: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>تُقرأ %1 على أنها %2 بشحنة %3؛ للأيون اكتب %4 أو %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>تُقرأ %1 على أنها %2 بشحنة %3</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>تُقرأ %1 على أنها %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>تُقرأ - قبل --&gt; على أنها شحنة %1؛ ضع مسافة قبل السهم إن لم تكن شحنة</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>تُقرأ %1 على أنها سهم</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 و %2 هما المادة نفسها مكتوبة بطريقتين</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>أكثر من معادلة موزونة تُبقي الطرفين كما كُتبا: النسبة بينها غير ثابتة (تتوقف على الظروف)، لذا لا تكون أيٌّ من المعادلات وحدها هي الجواب</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>لا توجد معادلة موزونة تُبقي كل مادة في الطرف الذي كُتبت فيه</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 يتكوّن ولا يُستهلك</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 يُستهلك ولا يتكوّن</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 لا يشارك في المعادلة</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 إلكترون: هذه نصف معادلة، ولا تحملها مجموعة من المواد؛ زن معادلة الأكسدة والاختزال كاملة بدلًا منها</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>لا توجد معادلة موزونة للمواد المعطاة.</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>لم تُعطَ أي مادة</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>يجب أن تضم المجموعة من %1 إلى %2 مادة، لا %3</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>الصيغة %1 أطول من %2 حرفًا</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>الطرف الأيسر من المعادلة فارغ</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>الطرف الأيمن من المعادلة فارغ</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>الحد %1 في الطرف الأيسر فارغ</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>الحد %1 في الطرف الأيمن فارغ</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>في المعادلة أكثر من سهم واحد</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>الحد %1 في الطرف الأيسر معامله %2؛ يجب أن تكون المعاملات أعدادًا صحيحة</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>الحد %1 في الطرف الأيمن معامله %2؛ يجب أن تكون المعاملات أعدادًا صحيحة</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>لا يوجد سهم بين طرفي المعادلة؛ اكتب = أو -&gt; بينهما</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>لا تُقرأ %1 على أنها سهم؛ اكتب = أو -&gt; بين طرفي المعادلة</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>حرف صغير في غير موضعه في هذه الصيغة.</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>أحد عناصر هذه المادة غير موجود.</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>الأقواس في هذه المادة غير متطابقة.</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>لم يُتعرّف على أي عنصر في هذه المادة.</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>في هذه المادة أكثر من 10 عناصر.  الحد الأقصى 10.</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>لا يُسمح بتكرار المادة.</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>يجب أن يظهر كل عنصر في مادتين على الأقل.</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>يجب أن تحمل مادتان على الأقل شحنة، أو أن تكون كل الشحنات صفرًا.</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>خطأ في كتابة الشحنة.</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>يجب أن تكون الشحنة بين +99 و-99.</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>حرف غير صالح في الصيغة.</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>تُتوقَّع جزيئات تذاوب أو ملح مزدوج.</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>مسافة غير صالحة في الصيغة.</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>في هذه المادة زوج أقواس فارغ.</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>لا يمكن أن تبدأ الصيغة برقم.</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>لا يمكن أن تبدأ المادة بإشارة.</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>عدد ذرات في هذه المادة كبير جدًا.  الحد الأقصى 32767.</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>في هذه المواد أكثر من 11 عنصرًا مختلفًا.  الحد الأقصى 11.</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>نتائج تحليل المواد</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>تحليل المواد</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>كل مادة بشحنتها وكتلتها الجزيئية، وكل عنصر فيها برمزه وعدده واسمه.</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>ال&amp;قواعد</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>ال&amp;تالي</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>لا توجد معادلة موزونة للمواد المعطاة.</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;مراجعة</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>الم&amp;زيد</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>من &amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>الصفحة 1 من 2</translation>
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
        <translation>الإصدار 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>صورة جزيء</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>نموذج ملء الفراغ لجزيء على خلفية سوداء: سلسلة من ذرات الكربون باللون السماوي، تحيط بها ذرات أكسجين حمراء وذرات هيدروجين بيضاء.</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>كتبه</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>مطورو Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>الفكرة والإرشاد الكيميائي</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>صُنع لطلاب الكيمياء</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>ومعلميها</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>اب&amp;دأ</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>أدخل العدد الكلي للمركبات والأيونات:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>العدد الكلي للمركبات والأيونات</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>محلول التفاعل</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>متعادل أو غير مائي</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>حمضي</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>سيُضاف H+ و H2O تلقائيًا إلى قائمة المركبات.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>قاعدي</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>سيُضاف OH- و H2O تلقائيًا إلى قائمة المركبات.</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>&amp;اعرض نتائج تحليل المواد</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>ال&amp;قواعد</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>ال&amp;تالي</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>أدخل مادة كيميائية واحدة في كل خانة:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>قواعد إدخال الصيغ</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>قواعد إدخال الصيغ</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>حول Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>إذا صارت خانة حمراء، يظهر السبب هنا.</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;رجوع</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>تأكيد الخروج</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>هل تريد الخروج فعلًا؟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;مراجعة</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>من &amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>الصفحة 2 من 2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane: وزن المعادلات الكيميائية</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>المعادلة أو المواد</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>اكتب معادلة كاملة، أو المواد مفصولة بمسافات.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>متعادل</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>محلول حمضي</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>محلول قاعدي</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>نسخ النص</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>نسخ HTML</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>نسخ LaTeX</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>نسخ MathML</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>خطوات الحل</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>تحليل المواد</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>المعادلات الأخيرة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>كل شيء يُحسب على هذا الجهاز؛ لا يُرسل أي شيء تكتبه إلى أي مكان.</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>اكتب معادلة لوزنها.</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>في محلول حمضي:</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>في محلول قاعدي:</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>الوزن في محلول حمضي</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>الوزن في محلول قاعدي</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>الحل الصفري وحده يوازن كل صف.</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>لا يوجد ما يُوزن.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>المادة</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>الشحنة</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>الكتلة المولية</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>النص طويل جدًا.</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>موزونة.</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>المعادلات الموزونة المستقلة: %1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>لا توجد معادلة موزونة للمواد المعطاة.</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>لم تُقبل إحدى المواد.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>تعذّرت قراءة النص.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>نُسخ: %1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>النسخ غير مسموح هنا.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>تعذّر تحميل نواة الحساب.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>ورقة عمل</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>التفاعلات، تفاعل في كل سطر</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>كما في ملف الدفعات: معادلة كاملة أو المواد، وقبلها ‎--acidic أو ‎--basic؛ ويُترك السطر الذي يبدأ بـ #.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>بذرة الخلط (اختيارية)</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>العدد الصحيح يرتّب التفاعلات ترتيبًا مأخوذًا منه؛ وإن بقي فارغًا يبقى ترتيبها كما هو.</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>إنشاء ورقة العمل</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>الأسطر المتروكة</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>التمارين</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>طباعة التمارين</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>حفظ التمارين بصيغة HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>طباعة الإجابات</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>حفظ الإجابات بصيغة HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>عدد التفاعلات في ورقة العمل: %1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>لم يمكن وزن أي تفاعل.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>يجب أن تكون البذرة عددًا صحيحًا من 0 إلى 18446744073709551615.</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>تعذّر إنشاء ورقة العمل.</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>اكتب حرفًا لكل معامل مجهول، والمواد على الجانبين كما أُعطيت:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>تبيّن الذرات أي المواد تُستهلك وأيها يتكوّن: %1 على اليسار، و%2 على اليمين.</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>اكتب حرفًا لكل معامل مجهول:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>في المحلول الحمضي قد يشارك %1 أيضًا.</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>في المحلول القاعدي قد يشارك %1 أيضًا.</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>يجب أن يكون لكل عنصر عدد الذرات نفسه على اليسار وعلى اليمين:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>يجب أن يكون مجموع الشحنات، شحنة كل أيون مضروبة في حرفه، متساويًا على الجانبين:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>يظهر %1 في أكبر عدد من معادلات العناصر (%2)، لذا نجعل معامله 1:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>يظهر %1 في عدد من معادلات العناصر مثل أي مادة أخرى وفيه أكثر الذرات، لذا نجعل معامله 1:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 هو الأول بين المواد التي تظهر في أكبر عدد من معادلات العناصر، لذا نجعل معامله 1:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>في معادلة %1 المجهول الوحيد هو %2: %3، إذن %4.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>في معادلة %1 المجهول الوحيد هو %2: %3، إذن %4 و%5.</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>لم تبق معادلة فيها مجهول واحد فقط، لذا نحل معادلات %1 معًا:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>بحلها معًا نحصل على %1.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>بعض المعاملات كسور: اضرب الجميع في %1، المضاعف المشترك الأصغر للمقامات %2.</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: لا يشارك %2 في التفاعل.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 سالب: %2 يتكوّن ولا يُستهلك، لذا ينتقل إلى اليمين.</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 سالب: %2 يُستهلك ولا يتكوّن، لذا ينتقل إلى اليسار.</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>عُدّ ذرات كل عنصر على الجانبين، المعامل × الذرات:</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>عُدّ ذرات كل عنصر والشحنة على الجانبين، المعامل × الذرات أو الشحنة:</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>مجموع كل عنصر متساوٍ على الجانبين، لذا فالمعادلة موزونة.</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>مجموع كل عنصر والشحنة متساوٍ على الجانبين، لذا فالمعادلة موزونة.</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>الشحنة</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>المعادلات المستقلة لهذه المجموعة: %1. لكل منها معاملاتها، لذا تجدها طريقة المصفوفات أدناه كلها.</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>لا توجد معادلة موزونة لهذه المجموعة، لذا لا توجد معاملات نجدها بالحروف؛ وتبيّن طريقة المصفوفات أدناه السبب.</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>يوجد عنصر في هذه المجموعة في نوع واحد فقط، لذا لا يمكن وزن المجموعة كما أُعطيت؛ وتبيّن طريقة المصفوفات أدناه السبب.</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>في معادلة %1 المجهول الوحيد هو %2: %3.</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>معاملاتك</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>لماذا رُفضت المجموعة</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>لا توجد معادلة</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>عدة معادلات</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>التحقق</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>المجاهيل</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>معادلة واحدة لكل عنصر</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>جعل أحد المعاملات 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>التعويض</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>التخلص من الكسور</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>المعادلة غير الموزونة</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>عدد الذرات</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>معادلة واحدة لكل صف</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>الحذف الصفّي (طريقة غاوس)</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>المجاهيل الحرة</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>أعداد صحيحة</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>أعداد التأكسد</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>الإلكترونات المفقودة والمكتسبة</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>أنصاف التفاعلات</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>الشحنة</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>تبديل</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>المعادلة</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>مجهول واحد لكل مادة، ولكل مادة عمود خاص بها؛ ويُحدَّد الجانبان في النهاية: القيمة السالبة تضع مادتها على اليسار، والموجبة على اليمين.</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: يضيفها المحلول الحمضي.</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: يضيفها المحلول القاعدي.</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>عدد ذرات كل عنصر في كل مادة، وشحنتها:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>تدل الحروف على هذه المواد:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>يعطي كل صف من الجدول معادلة واحدة: مجموع عدد كل مادة مضروبًا في مجهولها يساوي 0.</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>الصفوف كما في الجدول: %1.</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>تُجمع الصفوف كما تُجمع المعادلات حتى تصير المصفوفة في الصيغة الدرجية الصفية المبسطة: يبدأ كل صف بالعدد 1، وهو محوره، ويقع أبعد إلى اليمين مما في الصف الذي فوقه، وكل عدد آخر في عمود المحور يساوي 0.</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>البداية:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(خطوات كثيرة: تُعرض كل مصفوفة بعد آخر عملية على عمودها.)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>لا حاجة إلى أي عملية على الصفوف.</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>الصيغة الدرجية الصفية المبسطة، مع تمييز المحاور:</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>أعمدة المحاور: %1.</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>الرتبة هي عدد المحاور، %1: أي عدد المعادلات التي تضيف شيئًا جديدًا.</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>المجاهيل الحرة (الأعمدة التي بلا محور): %1.</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>يمكن أن يأخذ المجهول الحر أي قيمة؛ وتنتج منها قيم المجاهيل الأخرى.</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>لا يوجد محور في أي عمود، لذا لا توجد معادلة نجدها.</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>عدد المعادلات المستقلة = عدد المواد - الرتبة = %1 - %2 = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1، والمجاهيل الحرة الأخرى 0: %2.</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>المعادلة %1: %2.</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>نضرب في %1، المضاعف المشترك الأصغر للمقامات: %2.</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>نقسم على %1، القاسم المشترك الأكبر لها: %2.</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>القاسم المشترك الأكبر لها هو 1.</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>الحدود السالبة إلى اليسار، والموجبة إلى اليمين:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>كل صف: ذرات الجانب الأيسر (المعامل × العدد) | ذرات الجانب الأيمن.</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>لا تحتوي أي مادة على ذرة أو شحنة، فلا يوجد ما يوزن.</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>المادة %1 وحدها مشحونة، فلا يمكن أن تشارك.</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>بدون %1 تبقى المادة %2 وحدها مشحونة، فلا يمكن أن تشارك.</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>لا يظهر %1 إلا في %2، فلا يمكن أن تشارك %2.</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>بدون %1 لا يظهر %2 إلا في %3، فلا يمكن أن تشارك %3.</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>بدون %1 لا تبقى أي مادة: الحل الوحيد ألا نأخذ شيئًا من أي مادة.</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>الطريقة الوحيدة لوزن %1 هي ألا نأخذ شيئًا من أي مادة: %2.</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>بدون %1 فإن الطريقة الوحيدة لوزن %2 هي ألا نأخذ شيئًا من أي مادة: %3.</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>المجموعة في محلول متعادل وفيها مواد مشحونة؛ ومع %1 تُوزن:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>في محلول حمضي: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>في محلول قاعدي: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>عدد التفاعلات المستقلة في هذه المجموعة: %1؛ وكل معادلة موزونة لهذه المواد هي تركيب منها.</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>تركيب تشارك فيه كل المواد: %1، مقسومًا على القاسم المشترك الأكبر لمعاملاته:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>هو واحد من تراكيب لا نهاية لعددها: كل تركيب موزون، ولا تفضّل الكيمياء أيًّا منها على غيره.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>لا يوجد تركيب تشارك فيه كل المواد: المادة %1 لا تشارك في أي منها.</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>لا يوجد تركيب تشارك فيه كل المواد: المواد %1 لا تشارك في أي منها.</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>بعض المعاملات كسور مقامها %1: اضرب الجميع في %1.</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 موجود في %2 فقط.</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 موجودة في %2 فقط.</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>لذا لا يمكن أن تشارك %1، وتُرفض المجموعة.</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>المعادلات أدناه هي معادلات المجموعة بدون %1.</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>للمجموعة بدون %1:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: لا تشارك %2.</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: لا تشارك %2.</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>لا توجد في المجموعة مواد مشحونة؛ وبإضافة H2O تُوزن:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>من بين %1، لا تُوزن إلا بإضافة %2:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>مع %1: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>القواعد بالترتيب: العنصر المنفرد 0؛ الأيون أحادي العنصر شحنته؛ ملح الأيونات المعروفة أعداد أيوناته نفسها؛ F −1؛ المجموعة 1 +1، المجموعة 2 +2، Al +3؛ H +1 (−1 في هيدريدات الفلزات)؛ O −2؛ العنصر الأخير ما يجعل مجموع الأعداد يساوي الشحنة.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>في</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 ملح من أيونات معروفة، ويحتفظ كل أيون بأعداد تأكسده: %2.</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: لا تحدد القواعد إلا متوسط عدد تأكسد %2، %3.</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: لا تميّز القواعد بين %2، لذا تُعطى متوسط عدد تأكسد ذراتها، %3، لا أعدادًا خاصة بها.</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>يتأكسد %1: يزداد عدد تأكسده من %2 إلى %3.</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>يُختزل %1: ينقص عدد تأكسده من %2 إلى %3.</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>يتأكسد %1 ويُختزل معًا، من %2 إلى %3 وإلى %4: وهذا تأكسد واختزال ذاتي.</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>ينتقل %1 من %2 ومن %3 إلى %4: وهذا عكس التأكسد والاختزال الذاتي.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 هو العامل المؤكسد: الإلكترونات المكتسبة لكل وحدة صيغة، %2.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 هو العامل المختزل: الإلكترونات المفقودة لكل وحدة صيغة، %2.</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 هو العامل المؤكسد.</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 هو العامل المختزل.</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 هو العامل المؤكسد والعامل المختزل معًا.</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>الإلكترونات المفقودة: %1؛ الإلكترونات المكتسبة: %2، في المعادلة الموزونة.</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>تعتمد تغيّرات %1 على متوسطات أعداد التأكسد، التي لا تحددها القواعد أكثر من ذلك.</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>تُقسم المعادلة إلى نصف تفاعل تأكسد ونصف تفاعل اختزال، ويوزن كل منهما وحده في محلول %1.</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>حمضي</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>قاعدي</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>نصف تفاعل التأكسد:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>نصف تفاعل الاختزال:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>ما يتأكسد أو يُختزل وما يتكوّن منه:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>نزن %1:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>نزن O بإضافة H2O:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>نزن H بإضافة H+:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>في المحلول القاعدي نضيف إلى الجانبين من OH− بعدد H+:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>يكوّن H+ وOH− الماء H2O؛ نحذف الماء الموجود على الجانبين:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>الشحنة %1 على اليسار و%2 على اليمين: نضيف %3 e− لوزنها:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 موزون بالفعل.</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>نضرب نصف تفاعل التأكسد في %1 ونصف تفاعل الاختزال في %2 لتتساوى الإلكترونات المفقودة والمكتسبة: %3، المضاعف المشترك الأصغر لها:</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>نجمع نصفي التفاعل:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>نحذف ما يوجد على الجانبين، الإلكترونات أولًا:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>لا يمكن كتابة نصفي التفاعل بمواد هذه المجموعة، لذا توزن المعادلة بطريقة أعداد التأكسد.</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>يزداد عدد تأكسد %1، العامل المختزل، بمقدار %2 لكل وحدة صيغة: %3.</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>ينقص عدد تأكسد %1، العامل المؤكسد، بمقدار %2 لكل وحدة صيغة: %3.</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>المضاعف المشترك الأصغر لـ %1 و%2 هو %3: %4 %5 لكل %6 %7، لتتساوى الإلكترونات المفقودة والمكتسبة.</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>تُوزن المواد الأخرى بالمعاينة، وقد يضيف ذلك مزيدًا من عامل يشارك أيضًا بطريقة أخرى:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>عند الكتابة بالأيونات، تُحذف الأيونات الموجودة على الجانبين دون تغيير (%1)، فتبقى المعادلة الأيونية الصافية:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>بعد إعادة الأيونات المتفرجة، بمواد المجموعة:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>كتبتَ: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>معاملاتك توازن المعادلة: مجموع كل عنصر والشحنة متساوٍ على الجانبين.</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>معاملاتك توازن المعادلة، لكن بينها عامل مشترك: اقسمها على %1.</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>معاملاتك لا توازن %1. كل صف: الجانب الأيسر (المعامل × العدد) | الجانب الأيمن.</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>جميع معاملاتك تساوي 0: لا توجد معادلة للتحقق منها.</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>الحدود التي بلا معامل تُحسب 1.</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>فيما يلي توزن المعادلة من البداية.</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>من بين المعادلات الموزونة التي تبقى فيها كل مادة في الجانب الذي كُتبت فيه، المعادلة المعروضة هي التي يتغير فيها أقل عدد من أعداد التأكسد، بحيث لا تتفاعل إلا أزواج الأكسدة والاختزال.</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>عدة معادلات موزونة تُبقي كل مادة في الجانب الذي كُتبت فيه: نسبتها تعتمد على الظروف، لذا لا تكون أي منها وحدها هي الجواب.</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>كتبه</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>مطورو Molvane</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>الفكرة والإرشاد الكيميائي</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>صُنع لطلاب الكيمياء</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>ومعلميها</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. يمكن إدخال المواد بأي ترتيب.  الترتيب</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>لا أهمية له.</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. يجب كتابة رموز العناصر بالأحرف الكبيرة والصغيرة الصحيحة.  </translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>مثال: يُتعرّف على H على أنه الهيدروجين، ولا يُتعرّف على h.  </translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>العناصر من Z=1 إلى 103 صالحة.</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. تُدخل الأرقام السفلية أرقامًا عادية.  يمكن استخدام </translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>الأقواس، لكنها غالبًا غير ضرورية.</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. يمكن استخدام ثلاثة أنواع من الأقواس بأي تسلسل:  </translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ } و( ) و[ ].  يمكن تداخلها بأي ترتيب، لكن </translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>يجب إغلاقها كلها في النهاية.</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. تُدخل شحنة الأيون بالإشارة أولًا ثم </translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>القيمة.  لذا (CO3)-2 و CO3-2 صحيحتان، أما (CO3)2-</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>فلا. إذا كانت الشحنة واحدًا، تكفي الإشارة: </translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+ و OH- و H+ صحيحة.  تُكتب شحنة الأيون خارج </translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>الأقواس.</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. يمكن إدخال ماء التبلور أو جزيئات التذاوب الأخرى أو حتى </translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>الأملاح المزدوجة بنقطة (.) أو </translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>شرطة سفلية (_).  أمثلة: NiSO4.7H2O أو CuCl2_2KCl.</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. لا يجوز أن تُلحق بالأيونات مواد بالنقطة </translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>أو الشرطة السفلية.</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. لا يجوز أن يظهر في المركب رقم أكبر من 999.</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. يمكن إدخال الصيغ المنسوخة من برامج أخرى كما </translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>هي.  تُقرأ الأرقام السفلية والعلوية أعدادًا وشحنات: </translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>تُقرأ H₂O و SO₄²⁻ و Fe³⁺ على أنها H2O و SO4-2 و Fe+3.  ويمكن </translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>أن تأتي الشحنة بعد ^ كما في SO4^2- و Fe^3+.  وتحل النقطة الوسطى (·) </translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>محل النقطة، ويُتجاهل رمز الحالة في النهاية (s) أو (l) أو (g) </translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>أو (aq).  ويمكن لصق معادلة كاملة </translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>مثل KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 أو كتابتها في </translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>خانة واحدة؛ فتملأ تلك الخانة وما بعدها.  وتُقرأ Fe3+ </translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>حسب القاعدة 5 ثلاث ذرات حديد بشحنة +1؛ وللأيون </translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>أدخل Fe+3 أو Fe³⁺.</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>كتب Molvane 16، الإصدار 1.0، مطورو Molvane، </translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>وهم أيضًا أصحاب فكرته وإرشاده الكيميائي.  وهو </translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>برنامج حر، صنعه مشروع Molvane لطلاب </translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>الكيمياء ومعلميها.</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>يقبل هذا البرنامج حتى عشر مواد كيميائية </translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>وينتج معادلة كيميائية موزونة أو أكثر.  وإذا لم </translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>توجد معادلة موزونة للمواد المعطاة، يُبلَّغ </translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>المستخدم بأنه لا يمكن إنتاج أي معادلة.  وسرعة وزن </translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>المعادلات الكيميائية تجعل هذا البرنامج أداة مفيدة </translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>للطلاب والمعلمين على السواء!</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>تلميحات لاستخدام Molvane:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  استخدم مفتاح [Enter] للانتقال إلى الخانة التالية </translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     أثناء إدخال المواد.  بعد إدخال آخر مادة، </translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     اضغط [Enter] مرة أخرى لاختيار </translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [التالي] تلقائيًا.</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  تحتوي شاشة نتائج تحليل المواد على </translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     معلومات مفيدة كثيرة، منها الكتلة الجزيئية</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     لكل مادة.  وهذه الشاشة مفيدة أيضًا</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     للتحقق من كتابتك للصيغ.</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  عندما تمكن أكثر من معادلة موزونة، فغالبًا</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     لا توجد إجابة واحدة.  تمكن مجموعات مختلفة</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     من المعادلات المستقلة.  ولا يفضّل البرنامج</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     أي مجموعة.  جرّب إدخال المواد بترتيب</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     مختلف وسترى على الأرجح معادلات نهائية مختلفة.</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  إذا احمرّت خانة إدخال بعد إدخال كل</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     الصيغ ومحاولة المتابعة، ففي الصيغة</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     خطأ ما.  وعند تحريك مؤشر الفأرة فوق الخانة الحمراء</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     يظهر سبب الخطأ.  يمكنك تصحيح الخطأ</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     والمتابعة.  كما تُقرأ S2- على أنها S2-1.</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  لا يميّز هذا البرنامج الصيغ الكيميائية الجيدة من الرديئة.</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     إذا كُتبت H20 (إتش-اثنان-صفر) والمقصود H2O</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (إتش-اثنان-أو)، فسيفترض البرنامج أنك تقصد H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (إتش-عشرون) وسيحاول كتابة معادلة</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     بها.</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>في المعادلة الكاملة يجوز أن يلتصق المعامل بصيغته (2H2O)، </translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>حرف كبير أو قوس أو معامل وصيغة بين الحدود، </translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>مع ملاحظة: تُقرأ H2+O2=H2O و 2Na+Cl2=2NaCl حدًا حدًا، </translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>ويُرفض الطرف أو الحد الفارغ، أو الكسر معاملًا، </translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>ولا يُلصق شيء.</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>وتُعد =&gt;، --&gt;، ---&gt;، &lt;-&gt;، &lt;==&gt;، ↔، ⟶، ⇄، ⇆، ⇒ و –&gt; أسهمًا أيضًا، </translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>ولو التصقت بحد (O2--&gt;H2O)، لكن e---&gt; و MnO4^--&gt; تحتفظان بشحنة. </translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation> وتفصل + بلا مسافات الواقعة بعد صيغة وقبل </translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>بينما تحتفظ Na+ + Cl- = NaCl و Fe+3 و Fe+++ و Na+(aq)+Cl-(aq) </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>بشحناتها. </translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>تحصل كتابتان للمادة نفسها (Fe+++ و Fe+3) على ملاحظة.</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>تحتفظ المعادلة الكاملة الملصقة بطرفيها: من بين المعادلات الموزونة التي تبقى فيها كل مادة في الطرف الذي كُتبت فيه، تُعرض المعادلة التي يتغير فيها أقل عدد من أعداد التأكسد، بحيث لا يتفاعل إلا أزواج الأكسدة والاختزال (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O تعطي 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). وتنبّه ملاحظة عندما تحتفظ عدة معادلات بالطرفين ولا تكون نسبتها ثابتة، أو عندما لا تحتفظ بهما أي معادلة وأي المواد انتقلت إلى الطرف الآخر. وتُفحص المعاملات المكتوبة في المعادلة، وتقول ملاحظة إن كانت توزن المعادلة.</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>ال&amp;تالي</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>الخانة %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>الخانة %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>استخدم الكتابة المقترحة</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>استخدم %1</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>لماذا لا توجد معادلة</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>الوزن في المحلول المناسب</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>&amp;كل المعادلات المستقلة</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>كل المعادلات المستقلة</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>يمكن وزنها في محلول قاعدي.</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>يمكن وزنها في محلول حمضي.</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>الوزن في محلول &amp;قاعدي</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>الوزن في محلول حم&amp;ضي</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>المادة %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>نفدت الذاكرة.</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>تتسع الخانة %1 لـ %2 حرفًا على الأكثر؛ لم يُلصق شيء.</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>عدد المواد في المعادلة %n، أكثر مما تتسع له الخانات من %1 إلى %2.</numerusform>
            <numerusform>عدد المواد في المعادلة %n، أكثر مما تتسع له الخانات من %1 إلى %2.</numerusform>
            <numerusform>عدد المواد في المعادلة %n، أكثر مما تتسع له الخانات من %1 إلى %2.</numerusform>
            <numerusform>عدد المواد في المعادلة %n، أكثر مما تتسع له الخانات من %1 إلى %2.</numerusform>
            <numerusform>عدد المواد في المعادلة %n، أكثر مما تتسع له الخانات من %1 إلى %2.</numerusform>
            <numerusform>عدد المواد في المعادلة %n، أكثر مما تتسع له الخانات من %1 إلى %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>عدد المواد في المعادلة %n؛ ومع الخانات التي قبلها يصبح العدد %1، أقل من %2 التي يحتاجها هذا التفاعل.</numerusform>
            <numerusform>عدد المواد في المعادلة %n؛ ومع الخانات التي قبلها يصبح العدد %1، أقل من %2 التي يحتاجها هذا التفاعل.</numerusform>
            <numerusform>عدد المواد في المعادلة %n؛ ومع الخانات التي قبلها يصبح العدد %1، أقل من %2 التي يحتاجها هذا التفاعل.</numerusform>
            <numerusform>عدد المواد في المعادلة %n؛ ومع الخانات التي قبلها يصبح العدد %1، أقل من %2 التي يحتاجها هذا التفاعل.</numerusform>
            <numerusform>عدد المواد في المعادلة %n؛ ومع الخانات التي قبلها يصبح العدد %1، أقل من %2 التي يحتاجها هذا التفاعل.</numerusform>
            <numerusform>عدد المواد في المعادلة %n؛ ومع الخانات التي قبلها يصبح العدد %1، أقل من %2 التي يحتاجها هذا التفاعل.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>ملاحظة: </translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation> (ملاحظة أخرى واحدة)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (ملاحظات أخرى: %n)</numerusform>
            <numerusform> (ملاحظات أخرى: %n)</numerusform>
            <numerusform> (ملاحظات أخرى: %n)</numerusform>
            <numerusform> (ملاحظات أخرى: %n)</numerusform>
            <numerusform> (ملاحظات أخرى: %n)</numerusform>
            <numerusform> (ملاحظات أخرى: %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>نسخ بصيغة LaTeX (mhchem)</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>نسخ بصيغة Unicode</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>نسخ بصيغة MathML</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>حفظ النتائج</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>ملفات HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>طباعة النتائج</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>تحليل المواد</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>المعادلة %1، الطرف الأيسر</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>المعادلة %1، الطرف الأيمن</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>المعادلة %1، السهم</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>الطرف الأيسر موزون مع الطرف الأيمن.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>نسخ كل المعادلات</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>خطوات ال&amp;حل</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>عرض خطوات الحل</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>ح&amp;فظ…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>كتابة &amp;بسيطة</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>الحجم العادي</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>نسخ كل المعادلات</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n معادلة موزونة</numerusform>
            <numerusform>%n معادلة موزونة</numerusform>
            <numerusform>%n معادلتان موزونتان</numerusform>
            <numerusform>%n معادلات موزونة</numerusform>
            <numerusform>%n معادلة موزونة</numerusform>
            <numerusform>%n معادلة موزونة</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>نُسخت المعادلات إلى الحافظة.</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>المعادلات الموزونة</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>تعذّر الحفظ.</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>أعداد ال&amp;تأكسد</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>ح&amp;فظ…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>حفظ خطوات الحل</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>طباعة خطوات الحل</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>كيف تُوجد المعادلات</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>خطوات الحل</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>ال&amp;عودة إلى المعادلات</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>العودة إلى المعادلات</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>ملفات HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>تعذّر الحفظ.</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>طريقة الحل</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>الطريقة ال&amp;جبرية</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>الطريقة الجبرية</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>طريقة ال&amp;مصفوفات</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>طريقة المصفوفات</translation>
    </message>
</context>
</TS>
