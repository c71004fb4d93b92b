<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>相对分子</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>物质</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>电荷</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>CoefficientCheck</name>
    <message>
        <source>your coefficients balance</source>
        <translation>你的化学计量数已配平</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>你的化学计量数已配平；请都除以 %1</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>你的化学计量数未配平：%1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>你的化学计量数都是 0，没有可检查的方程式</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>未写化学计量数的项按 1 计</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>电荷</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>氢</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>氦</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>锂</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>铍</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>硼</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>碳</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>氮</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>氧</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>氟</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>氖</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>钠</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>镁</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>铝</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>硅</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>磷</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>硫</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>氯</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>氩</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>钾</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>钙</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>钪</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>钛</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>钒</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>铬</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>锰</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>铁</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>钴</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>镍</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>铜</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>锌</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>镓</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>锗</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>砷</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>硒</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>溴</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>氪</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>铷</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>锶</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>钇</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>锆</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>铌</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>钼</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>锝</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>钌</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>铑</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>钯</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>镉</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>铟</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>锡</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>锑</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>碲</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>碘</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>氙</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>铯</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>钡</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>镧</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>铈</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>镨</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>钕</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>钷</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>钐</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>铕</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>钆</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>铽</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>镝</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>钬</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>铒</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>铥</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>镱</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>镥</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>铪</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>钽</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>钨</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>铼</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>锇</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>铱</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>铂</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>汞</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>铊</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>铅</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>铋</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>钋</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>砹</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>氡</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>钫</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>镭</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>锕</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>钍</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>镤</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>铀</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>镎</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>钚</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>镅</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>锔</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>锫</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>锎</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>锿</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>镄</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>钔</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>锘</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>铹</translation>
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
        <translation>是指 %1 吗？</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>请输入不带状态标记的化学式：%1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>请输入不带化学计量数的化学式：%1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 被读作带 %3 电荷的 %2；离子请写作 %4 或 %5</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 被读作带 %3 电荷的 %2</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 被读作 %2</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>--&gt; 前的 - 被读作 %1 的电荷；如果不是电荷，请在箭头前加空格</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 被读作箭头</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 和 %2 是同一物质的两种写法</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>不止一个配平的方程式保持所写的两边：它们之间的比例不固定（取决于反应条件），因此没有哪个方程式单独就是答案</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>没有配平的方程式能让每种物质都留在所写的那一边</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 是生成物，而不是被消耗</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 被消耗，而不是生成</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 不参与该方程式</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 是电子：这是半反应，物质组无法表示它；请改为配平完整的氧化还原方程式</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>所给物质无法写出配平的化学方程式。</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>未输入物质</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>物质总数应为 %1 到 %2 种，而不是 %3 种</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>化学式 %1 超过 %2 个字符</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>方程式左边为空</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>方程式右边为空</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>左边第 %1 项为空</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>右边第 %1 项为空</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>方程式中有不止一个箭头</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>左边第 %1 项的化学计量数为 %2；化学计量数必须是整数</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>右边第 %1 项的化学计量数为 %2；化学计量数必须是整数</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>方程式两边之间没有箭头；请在两边之间写 = 或 -&gt;</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 不被读作箭头；请在方程式两边之间写 = 或 -&gt;</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>此化学式中有位置错误的小写字母。</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>此物质中的某个元素不存在。</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>此物质中的括号不配对。</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>此物质中未识别出任何元素。</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>此物质中定义的元素超过 10 种。最多 10 种。</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>不允许重复的物质。</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>每种元素必须至少出现在两种物质中。</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>至少 2 种物质须带电荷，或者所有电荷都为零。</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>电荷写法有误。</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>电荷必须在 +99 到 -99 之间。</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>化学式中有无效字符。</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>此处应为结晶水等溶剂分子或复盐。</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>化学式中有无效空格。</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>此物质中有一对空括号。</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>化学式不能以数字开头。</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>物质不能以正负号开头。</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>此物质中某个原子数目过大。最大为 32767。</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>这组物质中不同元素超过 11 种。最多 11 种。</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>物质分析结果</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>物质分析</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>每种物质的电荷和相对分子质量，以及其中每种元素的符号、数目和名称。</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>规则(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>所给物质无法写出配平的化学方程式。</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>更多(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>重新开始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>第 1 页，共 2 页</translation>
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
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>分子图片</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>黑色背景上的分子空间填充模型：一条青色的碳原子链，周围紧密排列着红色的氧原子和白色的氢原子。</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>编写</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>Molvane 开发者</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>构思与化学指导</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>献给化学课的</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>学生和教师</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>开始(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>输入化合物和离子的总数：</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>化合物和离子的总数</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>反应溶液</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>中性或非水溶液</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>酸性</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ 和 H2O 将自动加入化合物列表。</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>碱性</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- 和 H2O 将自动加入化合物列表。</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>显示物质分析结果(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>规则(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>每个输入框输入一种物质：</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>化学式输入规则</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>化学式输入规则</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>关于 Molvane</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>如果输入框变红，这里会显示原因。</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>返回(&amp;T)</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>确认退出</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>重新开始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>第 2 页，共 2 页</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane：配平化学方程式</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>方程式或物质</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>输入完整的方程式，或用空格分开的各物质。</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>溶液</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>中性</translation>
    </message>
    <message>
        <source>acidic solution</source>
        <translation>酸性溶液</translation>
    </message>
    <message>
        <source>basic solution</source>
        <translation>碱性溶液</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>复制 HTML</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>复制 LaTeX</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>复制 MathML</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>解题过程</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>物质分析</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>最近的方程式</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>所有计算都在本设备上完成；你输入的内容不会发送到任何地方。</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>输入一个方程式来配平。</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>在酸性溶液中：</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>在碱性溶液中：</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>在酸性溶液中配平</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>在碱性溶液中配平</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>只有零解能使每一行都平衡。</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>没有需要配平的内容。</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>物质</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>电荷</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>摩尔质量</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>输入内容太长。</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>已配平。</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>独立的配平方程式：%1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>所给物质无法写出配平的化学方程式。</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>有一种物质未被接受。</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>无法读取输入内容。</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>已复制：%1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>此处不允许复制。</translation>
    </message>
    <message>
        <source>link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>无法加载计算核心。</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>练习卷</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>化学反应，每行一个</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>与批处理文件相同：完整的方程式或各物质，前面可加 --acidic 或 --basic；以 # 开头的行不计入。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>打乱顺序的种子（可选）</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>填一个整数，按由它得出的顺序排列反应；留空则保持原顺序。</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>生成练习卷</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>未计入的行</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>打印练习</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>将练习保存为 HTML</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>打印答案</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>将答案保存为 HTML</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>练习卷中的反应：%1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>没有一个反应能配平。</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>种子必须是 0 到 18446744073709551615 之间的整数。</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>无法生成练习卷。</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>用一个字母表示每个未知的化学计量数，各物质按给定的两边排列：</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>由原子可知哪些物质被消耗、哪些物质生成：左边是 %1，右边是 %2。</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>用一个字母表示每个未知的化学计量数：</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>在酸性溶液中，%1 也可能参与反应。</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>在碱性溶液中，%1 也可能参与反应。</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>每种元素在左边的原子数必须等于右边的原子数：</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>电荷（每个离子的电荷乘以它的字母）在两边的总和必须相等：</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 出现在最多的元素方程中（%2 个），所以令它的化学计量数为 1：</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 出现的元素方程与其他物质一样多，且原子数最多，所以令它的化学计量数为 1：</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 是出现在最多元素方程中的物质里的第一个，所以令它的化学计量数为 1：</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>在 %1 的方程中只有 %2 未知：%3，所以 %4。</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>在 %1 的方程中只有 %2 未知：%3，所以 %4，%5。</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>没有方程只剩一个未知数，所以把 %1 的方程联立求解：</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>联立求解得 %1。</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>有些化学计量数是分数：把它们都乘以 %1，即分母 %2 的最小公倍数。</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1：%2 不参与反应。</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 为负：%2 是生成的，而不是消耗的，所以移到右边。</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 为负：%2 是消耗的，而不是生成的，所以移到左边。</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>数一数两边每种元素的原子数，化学计量数 × 原子数：</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>数一数两边每种元素的原子数和电荷，化学计量数 × 原子数或电荷：</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>每种元素在两边的总数相等，所以方程式已配平。</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>每种元素和电荷在两边的总数都相等，所以方程式已配平。</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>电荷</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>这组物质的独立方程：%1。每个方程有自己的化学计量数，所以由下面的矩阵法把它们全部求出。</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>这组物质没有配平的方程式，所以没有可用字母求出的化学计量数；下面的矩阵法说明原因。</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>这组物质中有一种元素只出现在一种物质里，所以无法按给定的形式配平；下面的矩阵法说明原因。</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>在 %1 的方程中只有 %2 未知：%3。</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>你的化学计量数</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>这组物质为何不被接受</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>没有化学方程式</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>多个化学方程式</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检验</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>未知数</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>每种元素一个方程</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>令一个化学计量数为 1</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>代入</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>消去分母</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>未配平的式子</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>原子个数统计</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>每行一个方程</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>消元</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>自由未知数</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>化为整数</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>化合价</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>电子的得失</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>半反应</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>电荷</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>方程</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>每种物质一个未知数，每种物质单独占一列；两边最后再确定：值为负的物质放在左边，值为正的放在右边。</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1：由酸性溶液给出。</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1：由碱性溶液给出。</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>每种物质含有各元素的原子数及所带的电荷：</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>字母代表以下物质：</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>统计表的每一行给出一个方程：各物质的数乘以它的未知数，加起来等于 0。</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>各行与统计表相同：%1。</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>像合并方程那样合并各行，直到矩阵化为行最简形：每行以 1 开头，即该行的主元，它比上一行的主元更靠右，且主元所在列的其他数都为 0。</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>初始：</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>（步骤较多：每个矩阵只在其所在列的最后一次变换之后列出。）</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>不需要初等行变换。</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>行最简形，主元已标出：</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>主元所在的列：%1。</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>秩是主元的个数，%1：即有多少个方程提供了新的信息。</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>自由未知数（没有主元的列）：%1。</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>自由未知数可以取任意值；其余未知数的值由它决定。</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>没有一列有主元，所以求不出方程。</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>独立方程数 = 物质数 - 秩 = %1 - %2 = %3。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1，其他自由未知数为 0：%2。</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>方程 %1：%2。</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>乘以分母的最小公倍数 %1：%2。</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>除以它们的最大公约数 %1：%2。</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>它们的最大公约数是 1。</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>负的项移到左边，正的项移到右边：</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>每行：左边的原子数（化学计量数 × 个数）| 右边的原子数。</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>没有物质含有原子或电荷，所以无需配平。</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>只有 %1 带电荷，所以它不能参加反应。</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>去掉 %1 后，只有 %2 带电荷，所以它不能参加反应。</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 只出现在 %2 中，所以 %2 不能参加反应。</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>去掉 %1 后，%2 只出现在 %3 中，所以 %3 不能参加反应。</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>去掉 %1 后，没有剩下任何物质：唯一的解是每种物质都取 0。</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>要使 %1 在两边相等，唯一的办法是每种物质都取 0：%2。</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>去掉 %1 后，要使 %2 在两边相等，唯一的办法是每种物质都取 0：%3。</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>这组物质在中性溶液中，且含有带电荷的物质；加上 %1 就能配平：</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>在酸性溶液中：%1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>在碱性溶液中：%1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>这组物质有 %1 个独立的反应：这些物质的每个配平的化学方程式都是它们的组合。</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>所有物质都参加的一个组合：%1，再除以其最大公约数：</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>它只是无穷多个组合中的一个：每个组合都是配平的，化学上没有哪一个比其他的更优先。</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>没有哪个组合能让所有物质都参加：%1 不参加其中任何一个。</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>没有哪个组合能让所有物质都参加：%1 都不参加其中任何一个。</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>有些化学计量数是分母为 %1 的分数：把它们都乘以 %1。</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 只出现在 %2 中。</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 都只出现在 %2 中。</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>所以 %1 不能参加反应，这组物质不被接受。</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>下面的方程式是去掉 %1 后这组物质的方程式。</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>去掉 %1 后的这组物质：</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1：%2 不参加反应。</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1：%2 都不参加反应。</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>这组物质不含带电荷的物质；加上 H2O 就能配平：</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>在 %1 中，只有加上 %2 才能配平：</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>加上 %1：%2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>规则（按顺序）：单质中的元素为 0；单原子离子为其电荷数；由已知离子组成的盐取各离子自身的化合价；F 为 −1；第 1 族为 +1，第 2 族为 +2，Al 为 +3；H 为 +1（在金属氢化物中为 −1）；O 为 −2；最后一种元素取使化合价之和等于电荷数的值。</translation>
    </message>
    <message>
        <source>in</source>
        <translation>于</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 是由已知离子组成的盐，每种离子保持自身的化合价：%2。</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1：规则只能确定 %2 的平均化合价，%3。</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1：规则无法区分 %2，所以给出的是其原子的平均化合价 %3，而不是各自的化合价。</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 被氧化：化合价从 %2 升高到 %3。</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 被还原：化合价从 %2 降低到 %3。</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 既被氧化又被还原，从 %2 变为 %3 和 %4：这是歧化反应。</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 从 %2 和 %3 变为 %4：这是归中反应。</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 是氧化剂：每个化学式单位得到的电子数为 %2。</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 是还原剂：每个化学式单位失去的电子数为 %2。</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 是氧化剂。</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 是还原剂。</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 既是氧化剂又是还原剂。</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>失去的电子：%1；得到的电子：%2（按配平后的方程式计）。</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>%1 的变化依据的是平均化合价，规则无法进一步确定。</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>把方程式拆成氧化半反应和还原半反应，各自在%1溶液中配平。</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>酸性</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>碱性</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>氧化半反应：</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>还原半反应：</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>被氧化或被还原的物质及其生成物：</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>配平 %1：</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>用 H2O 配平 O：</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>用 H+ 配平 H：</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>在碱性溶液中，向两边加入与 H+ 数目相同的 OH−：</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ 和 OH− 结合成 H2O；消去两边都有的水：</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>左边电荷为 %1，右边为 %2：加上 %3 个 e− 使电荷平衡：</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 已经配平。</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>氧化半反应乘以 %1，还原半反应乘以 %2，使失去的电子数等于得到的电子数：%3，即它们的最小公倍数：</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>把两个半反应相加：</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>消去两边都有的部分，先消去电子：</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>这组物质无法写出半反应，所以用化合价升降法配平方程式。</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>%1 是还原剂，每个化学式单位的化合价升高 %2：%3。</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>%1 是氧化剂，每个化学式单位的化合价降低 %2：%3。</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>%1 和 %2 的最小公倍数是 %3：每 %6 个 %7 对应 %4 个 %5，使失去的电子数等于得到的电子数。</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>其余物质用观察法配平，这可能会再加入一些同时还以其他方式参加反应的氧化剂或还原剂：</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>写成离子形式后，两边都有且没有变化的离子相互抵消（%1），得到离子方程式：</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>把旁观离子加回去，写成这组物质：</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>你输入的是：%1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>你的化学计量数已配平：每种元素和电荷在两边的总数都相等。</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>你的化学计量数已配平，但有公因数：请都除以 %1。</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>你的化学计量数没有使 %1 配平。每行：左边（化学计量数 × 个数）| 右边。</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>你的化学计量数都是 0：没有可检查的方程式。</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>未写化学计量数的项按 1 计。</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>下面从头配平这个方程式。</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>在每种物质都留在输入时所在一边的配平方程式中，显示的是化合价变化最少的那个，这样只有氧化还原电对发生反应。</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>有多个配平的方程式能让每种物质都留在输入时所在的一边：它们的比例取决于反应条件，所以其中任何一个单独都不是答案。</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>编写</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>Molvane 开发者</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>构思与化学指导</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>献给化学课的</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>学生和教师</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. 各物质可按任意顺序输入，</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>顺序无关紧要。</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. 元素符号必须区分大小写。</translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>例如：H 被识别为氢，h 则不被识别。</translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>可用元素为 Z=1 到 103。</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. 下标按普通数字输入。可以使用括号，</translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>但通常不需要。</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. 可以按任意层次使用三种括号：</translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }、( ) 和 [ ]。它们可按任意顺序嵌套，</translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>但最后都必须闭合。</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. 离子电荷先写正负号，</translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>再写数值。因此 (CO3)-2 和 CO3-2 是正确的，(CO3)2-</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>则不正确。电荷为 1 时只需写正负号：</translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+、OH- 和 H+ 是正确的。离子电荷必须写在</translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>括号外面。</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. 结晶水、其他溶剂化分子乃至复盐</translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>可用句点 (.) 或</translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>下划线 (_) 连接输入。例如：NiSO4.7H2O 或 CuCl2_2KCl。</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. 离子不能用句点或下划线</translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>连接其他物质。</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. 化合物中不能出现大于 999 的数字。</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. 从其他程序复制的化学式可以原样</translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>输入。上标和下标按数字和电荷读取：</translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O、SO₄²⁻ 和 Fe³⁺ 读作 H2O、SO4-2 和 Fe+3。电荷也可以</translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>写在 ^ 之后，如 SO4^2- 和 Fe^3+。中间点 (·)</translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>可代替句点，末尾的状态标记 (s)、(l)、(g)</translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>或 (aq) 将被忽略。整个方程式，如</translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2，可以粘贴或输入到</translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>一个输入框中，它会填满该框及其后的框。按规则 5，</translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>Fe3+ 读作电荷为 +1 的三个铁原子；离子请</translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>输入 Fe+3 或 Fe³⁺。</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16 1.0 版由 Molvane 开发者编写，</translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>构思和化学指导也出自他们。这是</translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>一个自由软件，由 Molvane 项目为化学课的</translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>学生和教师制作。</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>本程序最多接受十种物质作为输入，</translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>并给出一个或多个配平的化学方程式。如果</translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>所给物质无法写出配平的化学方程式，</translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>程序会给出提示。本程序配平</translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>化学方程式快速，因此对</translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>学生和教师都很有用！</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Molvane 使用提示：</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1)  输入物质时，按 [Enter] 键移到</translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation>     下一个输入框。输入最后一种物质后，</translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation>     再按一次 [Enter] 键即自动选择</translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation>     [下一步]。</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2)  物质分析结果页包含多项</translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation>     有用的信息，包括每种物质的</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation>     相对分子质量。此页还可用于</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation>     检查化学式是否输入正确。</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3)  可以写出多个配平的方程式时，</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation>     往往没有唯一的答案。可能有多组</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation>     相互独立的方程式。本程序不会</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation>     特意给出某一组。换个顺序输入各物质，</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation>     很可能会得到不同的方程式。</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4)  输入全部化学式并试图继续后，</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation>     若某个输入框变红，说明</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation>     该化学式中有错误。把鼠标指针移到红框上</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation>     即可看到错误原因。改正错误后</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation>     即可继续。另外，S2- 将被读作 S2-1。</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5)  本程序不判断化学式在化学上是否合理。</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation>     若想输入 H2O (H-二-O) 却输入了 H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation>     (H-二-零)，程序会认为你指的是 H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation>     (H-二十)，并尝试用它写出</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation>     方程式。</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>在整个方程式中，化学计量数可以紧贴化学式 (2H2O)，</translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>或化学计量数加化学式之前，会分隔各项，并给出</translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>提示：H2+O2=H2O 和 2Na+Cl2=2NaCl 按项读取，</translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>一边或一项为空，或化学计量数为分数时，将被拒绝，</translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>且不会粘贴任何内容。</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>=&gt;、--&gt;、---&gt;、&lt;-&gt;、&lt;==&gt;、↔、⟶、⇄、⇆、⇒ 和 –&gt; 也算箭头，</translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>紧贴某项时也是 (O2--&gt;H2O)，但 e---&gt; 和 MnO4^--&gt; 保留一个</translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>电荷。没有空格的 + 若位于化学式之后、大写字母、括号</translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>而 Na+ + Cl- = NaCl、Fe+3、Fe+++ 和 Na+(aq)+Cl-(aq) </translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>保留电荷。</translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>同一物质的两种写法 (Fe+++ 和 Fe+3) 会得到提示。</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>粘贴的完整方程式保留其两边：在每种物质都留在输入时所在一边的配平方程式中，显示氧化数变化最少的那一个，使只有氧化还原电对参加反应（KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O 得到 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O）。若有几个方程式都保留两边、其比例不固定，或没有一个保留两边，会有提示说明，并指出哪些物质换了边。方程式中输入的系数会被检查，提示会说明它们是否配平。</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>返回(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>第 %1 框：%2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>第 %1 框（%2）：%3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>使用建议的写法</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>使用 %1</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>为什么没有化学方程式</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>在可行的溶液中配平</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>全部独立的方程式(&amp;E)</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>全部独立的方程式</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>可在碱性溶液中配平。</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>可在酸性溶液中配平。</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>在碱性溶液中配平(&amp;B)</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>在酸性溶液中配平(&amp;A)</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>物质 %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>第 %1 框最多容纳 %2 个字符；未粘贴任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>该方程式有 %n 种物质，超过第 %1 到第 %2 框的容量。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>该方程式有 %n 种物质；加上前面的框共 %1 种，少于此反应所需的 %2 种。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>注：</translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation>（另有 1 条注意）</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform>（另有 %n 条注释）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>复制为 LaTeX (mhchem)</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>复制为 Unicode</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>复制为 MathML</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>保存结果</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML 文件 (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>打印结果</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>物质分析</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>方程式 %1，左边</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>方程式 %1，右边</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>方程式 %1，箭头</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>左边与右边已配平。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>复制全部化学方程式</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>解题过程(&amp;W)</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>显示解题过程</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>普通写法(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>正常大小</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>复制全部方程式</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n 个配平的化学方程式</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>化学方程式已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>配平的化学方程式</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>无法保存。</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>化合价(&amp;N)</translation>
    </message>
</context>
<context>
    <name>molvane::TWorkingPage</name>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>保存解题过程</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>打印解题过程</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>如何求出化学方程式</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>解题过程</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>返回化学方程式(&amp;B)</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>返回化学方程式</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML 文件 (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>无法保存。</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>解题方法</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>待定系数法(&amp;A)</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>待定系数法</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>矩阵法(&amp;M)</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>矩阵法</translation>
    </message>
</context>
</TS>
