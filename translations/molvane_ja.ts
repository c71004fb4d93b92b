<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AnalysisGrid</name>
    <message>
        <source>Molecular</source>
        <translation>分子</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>物質</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>電荷</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数</translation>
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
        <translation>入力した係数で釣り合っています</translation>
    </message>
    <message>
        <source>your coefficients balance; divide them by %1</source>
        <translation>入力した係数で釣り合っています。係数を %1 で割ってください</translation>
    </message>
    <message>
        <source>your coefficients do not balance %1</source>
        <translation>入力した係数では釣り合っていません: %1</translation>
    </message>
    <message>
        <source>your coefficients are all 0; there is no equation to check</source>
        <translation>係数がすべて 0 です。確かめる反応式がありません</translation>
    </message>
    <message>
        <source>terms without a coefficient count as 1</source>
        <translation>係数のない項は 1 として数えます</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>電荷</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>水素</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>ヘリウム</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>リチウム</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>ベリリウム</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>ホウ素</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>炭素</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>窒素</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>酸素</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>フッ素</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>ナトリウム</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>マグネシウム</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>アルミニウム</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>ケイ素</translation>
    </message>
    <message>
        <source>Phosphorous</source>
        <translation>リン</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>硫黄</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>塩素</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>アルゴン</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>カリウム</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>カルシウム</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>スカンジウム</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>チタン</translation>
    </message>
    <message>
        <source>Vandium</source>
        <translation>バナジウム</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>クロム</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>マンガン</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>鉄</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>コバルト</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>ニッケル</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>亜鉛</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>ガリウム</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>ゲルマニウム</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>ヒ素</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>セレン</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>臭素</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>クリプトン</translation>
    </message>
    <message>
        <source>Rubiduim</source>
        <translation>ルビジウム</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>ストロンチウム</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>イットリウム</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>ジルコニウム</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>ニオブ</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>モリブデン</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>テクネチウム</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>ルテニウム</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>ロジウム</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>パラジウム</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>カドミウム</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>インジウム</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>スズ</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>アンチモン</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>テルル</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>ヨウ素</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>キセノン</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>セシウム</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>バリウム</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>ランタン</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>セリウム</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>プラセオジム</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>ネオジム</translation>
    </message>
    <message>
        <source>Prumethium</source>
        <translation>プロメチウム</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>サマリウム</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>ユウロピウム</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>ガドリニウム</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>テルビウム</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>ジスプロシウム</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>ホルミウム</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>エルビウム</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>ツリウム</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>イッテルビウム</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>ルテチウム</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>ハフニウム</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>タンタル</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>タングステン</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>レニウム</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>オスミウム</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>イリジウム</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>白金</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水銀</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>タリウム</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>鉛</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>ビスマス</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>ポロニウム</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>アスタチン</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>ラドン</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>フランシウム</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>ラジウム</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>アクチニウム</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>トリウム</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>プロトアクチニウム</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>ウラン</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>ネプツニウム</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>プルトニウム</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>アメリシウム</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>キュリウム</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>バークリウム</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>カリホルニウム</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>アインスタイニウム</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>フェルミウム</translation>
    </message>
    <message>
        <source>Mendelevium</source>
        <translation>メンデレビウム</translation>
    </message>
    <message>
        <source>Nobelium</source>
        <translation>ノーベリウム</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>ローレンシウム</translation>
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
        <translation>%1 のことですか？</translation>
    </message>
    <message>
        <source>Type the formula without its state label: %1</source>
        <translation>状態の表示を付けずに化学式を入力してください: %1</translation>
    </message>
    <message>
        <source>Type the formula without its coefficient: %1</source>
        <translation>係数を付けずに化学式を入力してください: %1</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3; for the ion write %4 or %5</source>
        <translation>%1 は電荷 %3 の %2 と読まれます。イオンは %4 または %5 と書いてください</translation>
    </message>
    <message>
        <source>%1 is read as %2 with charge %3</source>
        <translation>%1 は電荷 %3 の %2 と読まれます</translation>
    </message>
    <message>
        <source>%1 is read as %2</source>
        <translation>%1 は %2 と読まれます</translation>
    </message>
    <message>
        <source>the - before --&gt; is read as the charge of %1; put a space before the arrow if it is not a charge</source>
        <translation>--&gt; の前の - は %1 の電荷と読まれます。電荷でなければ矢印の前に空白を入れてください</translation>
    </message>
    <message>
        <source>%1 is read as an arrow</source>
        <translation>%1 は矢印として読まれます</translation>
    </message>
    <message>
        <source>%1 and %2 are the same species written two ways</source>
        <translation>%1 と %2 は同じ物質の別の書き方です</translation>
    </message>
    <message>
        <source>more than one balanced equation keeps the sides as typed: their ratio is not fixed (it depends on the conditions), so none of the equations is the answer on its own</source>
        <translation>書いた両辺を保つ係数のそろった反応式が複数あります: その比は決まらない(条件による)ため、どの反応式も単独では答えになりません</translation>
    </message>
    <message>
        <source>no balanced equation keeps every species on the side it is typed on</source>
        <translation>すべての物質を書いた側に保つ係数のそろった反応式はありません</translation>
    </message>
    <message>
        <source>%1 is formed, not used up</source>
        <translation>%1 は生成し、消費されません</translation>
    </message>
    <message>
        <source>%1 is used up, not formed</source>
        <translation>%1 は消費され、生成しません</translation>
    </message>
    <message>
        <source>%1 takes no part in the equation</source>
        <translation>%1 は反応式に関わりません</translation>
    </message>
    <message>
        <source>%1 is an electron: this is a half-reaction, which a set of species cannot hold; balance the whole redox equation instead</source>
        <translation>%1 は電子です。これは半反応式で、物質の組では表せません。代わりに酸化還元反応式全体をつくってください</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>与えられた物質では化学反応式をつくれません。</translation>
    </message>
</context>
<context>
    <name>SetShape</name>
    <message>
        <source>no species given</source>
        <translation>物質が入力されていません</translation>
    </message>
    <message>
        <source>the set must have %1 to %2 species in all, not %3</source>
        <translation>物質は全部で %1 から %2 個です (%3 個ではありません)</translation>
    </message>
    <message>
        <source>species %1 is longer than %2 characters</source>
        <translation>化学式 %1 が %2 文字を超えています</translation>
    </message>
    <message>
        <source>the left side of the equation is empty</source>
        <translation>反応式の左辺が空です</translation>
    </message>
    <message>
        <source>the right side of the equation is empty</source>
        <translation>反応式の右辺が空です</translation>
    </message>
    <message>
        <source>term %1 of the left side is empty</source>
        <translation>左辺の %1 番目の項が空です</translation>
    </message>
    <message>
        <source>term %1 of the right side is empty</source>
        <translation>右辺の %1 番目の項が空です</translation>
    </message>
    <message>
        <source>the equation has more than one arrow</source>
        <translation>反応式に矢印が 2 つ以上あります</translation>
    </message>
    <message>
        <source>term %1 of the left side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>左辺の %1 番目の項の係数が %2 です。係数は整数にしてください</translation>
    </message>
    <message>
        <source>term %1 of the right side has the coefficient %2; coefficients must be whole numbers</source>
        <translation>右辺の %1 番目の項の係数が %2 です。係数は整数にしてください</translation>
    </message>
    <message>
        <source>no arrow between the sides of the equation; write = or -&gt; between them</source>
        <translation>反応式の両辺の間に矢印がありません。両辺の間に = か -&gt; を書いてください</translation>
    </message>
    <message>
        <source>%1 is not read as an arrow; write = or -&gt; between the sides of the equation</source>
        <translation>%1 は矢印として読まれません。反応式の両辺の間に = か -&gt; を書いてください</translation>
    </message>
</context>
<context>
    <name>SpeciesCode</name>
    <message>
        <source>Misplaced lowercase letter in this species.</source>
        <translation>この化学式には位置の誤った小文字があります。</translation>
    </message>
    <message>
        <source>A given element in this species does not exist.</source>
        <translation>この物質の元素に存在しないものがあります。</translation>
    </message>
    <message>
        <source>Parentheses in this species are not matched.</source>
        <translation>この物質のかっこが対応していません。</translation>
    </message>
    <message>
        <source>No elements are detected in this species.</source>
        <translation>この物質に元素が見つかりません。</translation>
    </message>
    <message>
        <source>More than 10 elements have been defined in this species.  10 is the maximum.</source>
        <translation>この物質には 10 を超える元素があります。10 が上限です。</translation>
    </message>
    <message>
        <source>Duplicate species are not allowed.</source>
        <translation>同じ物質は重複して入力できません。</translation>
    </message>
    <message>
        <source>Each element must appear in at least two species.</source>
        <translation>各元素は 2 つ以上の物質に含まれる必要があります。</translation>
    </message>
    <message>
        <source>At least 2 species must have a non-zero charge or all changes must be zero.</source>
        <translation>2 つ以上の物質が電荷をもつか、すべての電荷が 0 である必要があります。</translation>
    </message>
    <message>
        <source>Error in charge definition.</source>
        <translation>電荷の書き方に誤りがあります。</translation>
    </message>
    <message>
        <source>Charge must be between +99 and -99.</source>
        <translation>電荷は +99 から -99 の間にしてください。</translation>
    </message>
    <message>
        <source>Invalid character in species.</source>
        <translation>化学式に使えない文字があります。</translation>
    </message>
    <message>
        <source>Molecules of solvation or double salt expected.</source>
        <translation>溶媒和分子または複塩が必要です。</translation>
    </message>
    <message>
        <source>Invalid space in species.</source>
        <translation>化学式に使えない空白があります。</translation>
    </message>
    <message>
        <source>An empty set of parentheses exist in this species.</source>
        <translation>この物質には空のかっこがあります。</translation>
    </message>
    <message>
        <source>Species cannot begin with a number.</source>
        <translation>化学式を数字で始めることはできません。</translation>
    </message>
    <message>
        <source>Species cannot begin with a sign.</source>
        <translation>物質を符号で始めることはできません。</translation>
    </message>
    <message>
        <source>An atom count in this species is too large.  32767 is the maximum.</source>
        <translation>この物質の原子の数が大きすぎます。32767 が上限です。</translation>
    </message>
    <message>
        <source>More than 11 different elements are in this set of species.  11 is the maximum.</source>
        <translation>これらの物質には 11 種類を超える元素があります。11 が上限です。</translation>
    </message>
</context>
<context>
    <name>TAnalysisPage</name>
    <message>
        <source>Species Analysis Results</source>
        <translation>物質の分析結果</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>物質の分析</translation>
    </message>
    <message>
        <source>Each species with its charge and molecular weight, and each of its elements with its symbol, quantity and name.</source>
        <translation>各物質の電荷と分子量、その各元素の記号、数、名称。</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>ルール(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>TFirstResultPage</name>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>与えられた物質では化学反応式をつくれません。</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>見直す(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>さらに(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>最初から(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Page 1 of 2</source>
        <translation>1 / 2 ページ</translation>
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
        <translation>バージョン 1.0</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>Picture of a molecule</source>
        <translation>分子の絵</translation>
    </message>
    <message>
        <source>A space-filling model of a molecule on black: a chain of carbon atoms, drawn cyan, with red oxygen and white hydrogen atoms packed around it.</source>
        <translation>黒地に描かれた分子の空間充塡モデル: シアンで描かれた炭素原子の鎖のまわりに、赤い酸素原子と白い水素原子が詰まっています。</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>Molvane 開発者</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>構想と化学の監修</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>化学を学ぶ生徒と</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>教える先生のために</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>開始(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Preliminary Setup</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Enter total number of compounds and ions:</source>
        <translation>化合物とイオンの総数を入力:</translation>
    </message>
    <message>
        <source>Total number of compounds and ions</source>
        <translation>化合物とイオンの総数</translation>
    </message>
    <message>
        <source>Reaction Solution</source>
        <translation>溶液の液性</translation>
    </message>
    <message>
        <source>Neutral or Non-Aqueous</source>
        <translation>中性または非水溶液</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>酸性</translation>
    </message>
    <message>
        <source>H+ and H2O will be automatically included in the list of compounds.</source>
        <translation>H+ と H2O が化合物の一覧に自動で加わります。</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>塩基性</translation>
    </message>
    <message>
        <source>OH- and H2O will be automatically included in the list of compounds.</source>
        <translation>OH- と H2O が化合物の一覧に自動で加わります。</translation>
    </message>
    <message>
        <source>&amp;Show Species Analysis Results</source>
        <translation>物質の分析結果を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>ルール(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Enter a single chemical species per box:</source>
        <translation>1 つの欄に 1 つの物質を入力:</translation>
    </message>
    <message>
        <source>Rules for Entering Formulas</source>
        <translation>化学式の入力ルール</translation>
    </message>
    <message>
        <source>Rules for entering formulas</source>
        <translation>化学式の入力ルール</translation>
    </message>
    <message>
        <source>About Molvane</source>
        <translation>Molvane について</translation>
    </message>
    <message>
        <source>If a box turns red, its reason shows here.</source>
        <translation>欄が赤くなったら、ここに理由が表示されます。</translation>
    </message>
    <message>
        <source>Re&amp;turn</source>
        <translation>戻る(&amp;B)</translation>
    </message>
</context>
<context>
    <name>TQuitForm</name>
    <message>
        <source>Exit Confirmation</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TSecondResultPage</name>
    <message>
        <source>Re&amp;view</source>
        <translation>見直す(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>最初から(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Page 2 of 2</source>
        <translation>2 / 2 ページ</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Molvane: balancing chemical equations</source>
        <translation>Molvane：化学反応式の係数を求める</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Equation or species</source>
        <translation>化学反応式または物質</translation>
    </message>
    <message>
        <source>Type a whole equation, or the species separated by spaces.</source>
        <translation>化学反応式全体か、空白で区切った物質を入力してください。</translation>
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
        <translation>塩基性溶液</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Copy HTML</source>
        <translation>HTML をコピー</translation>
    </message>
    <message>
        <source>Copy LaTeX</source>
        <translation>LaTeX をコピー</translation>
    </message>
    <message>
        <source>Copy MathML</source>
        <translation>MathML をコピー</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>解き方</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>物質の分析</translation>
    </message>
    <message>
        <source>Recent equations</source>
        <translation>最近の化学反応式</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Everything is computed on this device; nothing you type is sent anywhere.</source>
        <translation>計算はすべてこの端末で行われ、入力した内容はどこにも送信されません。</translation>
    </message>
    <message>
        <source>Type an equation to balance it.</source>
        <translation>係数を求める化学反応式を入力してください。</translation>
    </message>
    <message>
        <source>In acidic solution:</source>
        <translation>酸性溶液では：</translation>
    </message>
    <message>
        <source>In basic solution:</source>
        <translation>塩基性溶液では：</translation>
    </message>
    <message>
        <source>Balance in acidic solution</source>
        <translation>酸性溶液で求める</translation>
    </message>
    <message>
        <source>Balance in basic solution</source>
        <translation>塩基性溶液で求める</translation>
    </message>
    <message>
        <source>Only the zero solution balances every row.</source>
        <translation>すべての行をつり合わせるのはゼロ解だけです。</translation>
    </message>
    <message>
        <source>There is nothing to balance.</source>
        <translation>つり合わせるものがありません。</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>物質</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>電荷</translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation>モル質量</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The input is too long.</source>
        <translation>入力が長すぎます。</translation>
    </message>
    <message>
        <source>Balanced.</source>
        <translation>係数が求まりました。</translation>
    </message>
    <message>
        <source>Independent balanced equations: %1</source>
        <translation>独立な化学反応式：%1</translation>
    </message>
    <message>
        <source>No balanced equation exists for the given set of compounds.</source>
        <translation>与えられた物質では化学反応式をつくれません。</translation>
    </message>
    <message>
        <source>A species was not accepted.</source>
        <translation>受け付けられない物質があります。</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>The input could not be read.</source>
        <translation>入力を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>コピーしました：%1</translation>
    </message>
    <message>
        <source>Copying is not allowed here.</source>
        <translation>ここではコピーできません。</translation>
    </message>
    <message>
        <source>link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>The balancing core could not be loaded.</source>
        <translation>計算部を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>プリント</translation>
    </message>
    <message>
        <source>Reactions, one set per line</source>
        <translation>化学反応（1行に1つ）</translation>
    </message>
    <message>
        <source>As in a batch file: a whole equation or the species, --acidic or --basic first; a line starting with # is left out.</source>
        <translation>バッチファイルと同じ形式：化学反応式全体か物質を書き、先頭に --acidic または --basic を付けられます。# で始まる行は除かれます。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Shuffle seed (optional)</source>
        <translation>並べ替えのシード（任意）</translation>
    </message>
    <message>
        <source>A whole number puts the reactions in an order drawn from it; empty keeps their order.</source>
        <translation>整数を入れると、その数から決まる順に反応を並べます。空欄なら入力した順のままです。</translation>
    </message>
    <message>
        <source>Make the worksheet</source>
        <translation>プリントを作成</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>除かれた行</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Print the exercise</source>
        <translation>問題を印刷</translation>
    </message>
    <message>
        <source>Save the exercise as HTML</source>
        <translation>問題を HTML で保存</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>解答を印刷</translation>
    </message>
    <message>
        <source>Save the key as HTML</source>
        <translation>解答を HTML で保存</translation>
    </message>
    <message>
        <source>Reactions in the worksheet: %1</source>
        <translation>プリントの反応の数：%1</translation>
    </message>
    <message>
        <source>No reaction could be balanced.</source>
        <translation>係数を決められた反応はありません。</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>シードは 0 から 18446744073709551615 までの整数にしてください。</translation>
    </message>
    <message>
        <source>The worksheet could not be made.</source>
        <translation>プリントを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Write a letter for each unknown coefficient, the species on the sides as given:</source>
        <translation>未知の係数をそれぞれ文字で表し、物質は与えられた辺に置きます:</translation>
    </message>
    <message>
        <source>The atoms show which species are used up and which are formed: %1 on the left, %2 on the right.</source>
        <translation>原子から、どの物質が消費され、どの物質が生成するかがわかります: 左辺は %1、右辺は %2 です。</translation>
    </message>
    <message>
        <source>Write a letter for each unknown coefficient:</source>
        <translation>未知の係数をそれぞれ文字で表します:</translation>
    </message>
    <message>
        <source>In acidic solution %1 may take part as well.</source>
        <translation>酸性溶液では %1 も反応に加わることがあります。</translation>
    </message>
    <message>
        <source>In basic solution %1 may take part as well.</source>
        <translation>塩基性溶液では %1 も反応に加わることがあります。</translation>
    </message>
    <message>
        <source>Each element must have as many atoms on the left as on the right:</source>
        <translation>各元素の原子の数は、左辺と右辺で等しくなければなりません:</translation>
    </message>
    <message>
        <source>The charges, each ion&apos;s charge times its letter, must add up to the same on both sides:</source>
        <translation>電荷 (各イオンの電荷 × その文字) の和も、両辺で等しくなければなりません:</translation>
    </message>
    <message>
        <source>%1 is in the most element equations (%2), so let its coefficient be 1:</source>
        <translation>%1 は最も多くの元素の式に現れる (%2 個) ので、その係数を 1 とします:</translation>
    </message>
    <message>
        <source>%1 is in as many element equations as any other species and has the most atoms, so let its coefficient be 1:</source>
        <translation>%1 はほかのどの物質とも同じ数の元素の式に現れ、原子の数が最も多いので、その係数を 1 とします:</translation>
    </message>
    <message>
        <source>%1 is the first of the species in the most element equations, so let its coefficient be 1:</source>
        <translation>%1 は最も多くの元素の式に現れる物質のうち最初のものなので、その係数を 1 とします:</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4.</source>
        <translation>%1 の式で未知なのは %2 だけです: %3、よって %4。</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3, so %4 and %5.</source>
        <translation>%1 の式で未知なのは %2 だけです: %3、よって %4、%5。</translation>
    </message>
    <message>
        <source>No equation has only one unknown left, so solve the %1 equations together:</source>
        <translation>未知数が一つだけ残る式はないので、%1 の式を連立させて解きます:</translation>
    </message>
    <message>
        <source>Solved together, they give %1.</source>
        <translation>連立させて解くと %1 です。</translation>
    </message>
    <message>
        <source>Some coefficients are fractions: multiply them all by %1, the lowest common multiple of the denominators %2.</source>
        <translation>係数に分数があるので、すべてに分母 %2 の最小公倍数 %1 を掛けます。</translation>
    </message>
    <message>
        <source>%1: %2 takes no part in the reaction.</source>
        <translation>%1: %2 は反応に加わりません。</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is formed, not used up, so it goes on the right.</source>
        <translation>%1 は負です: %2 は消費されるのではなく生成するので、右辺に移します。</translation>
    </message>
    <message>
        <source>%1 is negative: %2 is used up, not formed, so it goes on the left.</source>
        <translation>%1 は負です: %2 は生成するのではなく消費されるので、左辺に移します。</translation>
    </message>
    <message>
        <source>Count the atoms of each element on both sides, coefficient × atoms:</source>
        <translation>両辺で各元素の原子の数を数えます (係数 × 原子の数):</translation>
    </message>
    <message>
        <source>Count the atoms of each element and the charge on both sides, coefficient × atoms or charge:</source>
        <translation>両辺で各元素の原子の数と電荷を数えます (係数 × 原子の数または電荷):</translation>
    </message>
    <message>
        <source>Every element totals the same on both sides, so the equation is balanced.</source>
        <translation>各元素の合計が両辺で等しいので、この化学反応式はつり合っています。</translation>
    </message>
    <message>
        <source>Every element and the charge total the same on both sides, so the equation is balanced.</source>
        <translation>各元素と電荷の合計が両辺で等しいので、この化学反応式はつり合っています。</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>電荷</translation>
    </message>
    <message>
        <source>Independent equations of this set: %1. Each has its own coefficients, so the matrix method below finds them all.</source>
        <translation>この組の独立な式: %1。それぞれに固有の係数があるので、下の行列による方法ですべてを求めます。</translation>
    </message>
    <message>
        <source>No balanced equation exists for this set, so there are no coefficients to find by letters; the matrix method below shows why.</source>
        <translation>この組にはつり合った化学反応式がないので、文字で求める係数はありません。理由は下の行列による方法で示します。</translation>
    </message>
    <message>
        <source>An element of this set is in one species only, so the set cannot be balanced as given; the matrix method below shows why.</source>
        <translation>この組のある元素は一つの物質にしか含まれないので、このままではつり合わせられません。理由は下の行列による方法で示します。</translation>
    </message>
    <message>
        <source>In the %1 equation only %2 is unknown: %3.</source>
        <translation>%1 の式で未知なのは %2 だけです: %3。</translation>
    </message>
    <message>
        <source>Your coefficients</source>
        <translation>入力した係数</translation>
    </message>
    <message>
        <source>Why the set is refused</source>
        <translation>この組が受け付けられない理由</translation>
    </message>
    <message>
        <source>No equation</source>
        <translation>化学反応式なし</translation>
    </message>
    <message>
        <source>Several equations</source>
        <translation>複数の化学反応式</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The unknowns</source>
        <translation>未知数</translation>
    </message>
    <message>
        <source>One equation per element</source>
        <translation>元素ごとに一つの式</translation>
    </message>
    <message>
        <source>One coefficient set to 1</source>
        <translation>係数の一つを 1 とする</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>代入</translation>
    </message>
    <message>
        <source>Clearing the fractions</source>
        <translation>分数をなくす</translation>
    </message>
    <message>
        <source>The result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>係数を未知数とした式</translation>
    </message>
    <message>
        <source>Atom inventory</source>
        <translation>原子の数</translation>
    </message>
    <message>
        <source>One equation per row</source>
        <translation>行ごとに一つの式</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>行基本変形</translation>
    </message>
    <message>
        <source>Free variables</source>
        <translation>自由変数</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>整数にする</translation>
    </message>
    <message>
        <source>Oxidation numbers</source>
        <translation>酸化数</translation>
    </message>
    <message>
        <source>Electrons lost and gained</source>
        <translation>電子の授受</translation>
    </message>
    <message>
        <source>Half-reactions</source>
        <translation>半反応式</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>the charge</source>
        <translation>電荷</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>and</source>
        <translation>と</translation>
    </message>
    <message>
        <source>equation</source>
        <translation>式</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>One unknown per species, each species in a column of its own; the sides are decided at the end: a negative value puts its species on the left, a positive one on the right.</source>
        <translation>物質ごとに未知数を一つ置き、物質ごとに列を一つずつ使います。両辺は最後に決めます: 値が負の物質は左辺に、正の物質は右辺に置きます。</translation>
    </message>
    <message>
        <source>%1: given by the acidic medium.</source>
        <translation>%1: 酸性溶液から加わります。</translation>
    </message>
    <message>
        <source>%1: given by the basic medium.</source>
        <translation>%1: 塩基性溶液から加わります。</translation>
    </message>
    <message>
        <source>How many atoms of each element, and what charge, each species holds:</source>
        <translation>各物質に含まれる各元素の原子の数と電荷:</translation>
    </message>
    <message>
        <source>The letters stand for these species:</source>
        <translation>文字は次の物質を表します:</translation>
    </message>
    <message>
        <source>Each row of the inventory gives one equation: every species&apos; count times its unknown, added up, is 0.</source>
        <translation>表の各行から式が一つ得られます: 各物質の数にその未知数を掛けて足し合わせると 0 になります。</translation>
    </message>
    <message>
        <source>Rows as in the inventory: %1.</source>
        <translation>行は表と同じ順です: %1。</translation>
    </message>
    <message>
        <source>The rows are combined, as one combines equations, until the matrix is in reduced row echelon form: each row starts with a 1, its pivot, further right than in the row above, and every other number in a pivot&apos;s column is 0.</source>
        <translation>式どうしを組み合わせるように行を組み合わせ、行列を簡約階段形にします: 各行は 1 (その行のピボット) で始まり、ピボットは上の行のものより右にあり、ピボットの列のほかの数はすべて 0 です。</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>はじめ:</translation>
    </message>
    <message>
        <source>(Long run: each matrix is shown after the last operation of its column.)</source>
        <translation>(手順が長いため、各行列はその列の最後の変形のあとにだけ示します。)</translation>
    </message>
    <message>
        <source>No row operation is needed.</source>
        <translation>行基本変形は必要ありません。</translation>
    </message>
    <message>
        <source>Reduced row echelon form, its pivots marked:</source>
        <translation>簡約階段形 (ピボットに印を付けたもの):</translation>
    </message>
    <message>
        <source>Pivot columns: %1.</source>
        <translation>ピボットのある列: %1。</translation>
    </message>
    <message>
        <source>The rank is the number of pivots, %1: how many of the equations say something new.</source>
        <translation>階数はピボットの数で %1 です。これは、新しいことを表す式の数です。</translation>
    </message>
    <message>
        <source>Free variables (columns without a pivot): %1.</source>
        <translation>自由変数 (ピボットのない列): %1。</translation>
    </message>
    <message>
        <source>A free variable may take any value; the values of the others follow from it.</source>
        <translation>自由変数は任意の値をとれます。ほかの未知数の値はそこから決まります。</translation>
    </message>
    <message>
        <source>No column has a pivot, so there is no equation to find.</source>
        <translation>ピボットのある列がないので、求める式はありません。</translation>
    </message>
    <message>
        <source>Independent equations = species - rank = %1 - %2 = %3.</source>
        <translation>独立な式の数 = 物質の数 - 階数 = %1 - %2 = %3。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>%1, the other free variables 0: %2.</source>
        <translation>%1、ほかの自由変数は 0: %2。</translation>
    </message>
    <message>
        <source>Equation %1: %2.</source>
        <translation>式 %1: %2。</translation>
    </message>
    <message>
        <source>Times %1, the least common multiple of the denominators: %2.</source>
        <translation>分母の最小公倍数 %1 を掛けます: %2。</translation>
    </message>
    <message>
        <source>Divided by %1, their greatest common divisor: %2.</source>
        <translation>最大公約数 %1 で割ります: %2。</translation>
    </message>
    <message>
        <source>Their greatest common divisor is 1.</source>
        <translation>最大公約数は 1 です。</translation>
    </message>
    <message>
        <source>Negative terms to the left, positive to the right:</source>
        <translation>負の項は左辺へ、正の項は右辺へ:</translation>
    </message>
    <message>
        <source>Each row: the left side&apos;s atoms (coefficient × count) | the right side&apos;s.</source>
        <translation>各行: 左辺の原子の数 (係数 × 数) | 右辺の原子の数。</translation>
    </message>
    <message>
        <source>No species holds an atom or a charge, so there is nothing to balance.</source>
        <translation>どの物質も原子や電荷を含まないため、係数を求めるものがありません。</translation>
    </message>
    <message>
        <source>Only %1 is charged, so it cannot take part.</source>
        <translation>電荷をもつのは %1 だけなので、反応に加われません。</translation>
    </message>
    <message>
        <source>Without %1, %2 alone is charged, so it cannot take part.</source>
        <translation>%1 を除くと、電荷をもつのは %2 だけなので、反応に加われません。</translation>
    </message>
    <message>
        <source>%1 appears only in %2, so %2 cannot take part.</source>
        <translation>%1 は %2 にしか含まれないため、%2 は反応に加われません。</translation>
    </message>
    <message>
        <source>Without %1, %2 appears only in %3, so %3 cannot take part.</source>
        <translation>%1 を除くと、%2 は %3 にしか含まれないため、%3 は反応に加われません。</translation>
    </message>
    <message>
        <source>Without %1, no species is left: the only solution takes none of any species.</source>
        <translation>%1 を除くと物質が残りません: 解はどの物質も 0 とするものだけです。</translation>
    </message>
    <message>
        <source>The only way to keep %1 balanced is to take none of each species: %2.</source>
        <translation>%1 をつり合わせるには、どの物質も 0 にするしかありません: %2。</translation>
    </message>
    <message>
        <source>Without %1, the only way to keep %2 balanced is to take none of each species: %3.</source>
        <translation>%1 を除くと、%2 をつり合わせるには、どの物質も 0 にするしかありません: %3。</translation>
    </message>
    <message>
        <source>The set is neutral and holds charged species; with %1 it balances:</source>
        <translation>この組は中性溶液中にあり、電荷をもつ物質を含みます。%1 を加えると係数が求まります:</translation>
    </message>
    <message>
        <source>In acidic solution: %1</source>
        <translation>酸性溶液では: %1</translation>
    </message>
    <message>
        <source>In basic solution: %1</source>
        <translation>塩基性溶液では: %1</translation>
    </message>
    <message>
        <source>This set holds %1 independent reactions: every balanced equation of these species is a combination of them.</source>
        <translation>この組には独立な反応が %1 個あります: これらの物質の化学反応式はすべて、それらの組み合わせです。</translation>
    </message>
    <message>
        <source>One in which every species takes part: %1, divided by its greatest common divisor:</source>
        <translation>すべての物質が加わる組み合わせの一つ: %1 を最大公約数で割ったもの:</translation>
    </message>
    <message>
        <source>It is one of infinitely many: every combination balances, and chemistry prefers none of them to the others.</source>
        <translation>これは無数にある組み合わせの一つです: どの組み合わせもつり合い、化学的にどれかが優先されることはありません。</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 takes part in none of them.</source>
        <translation>すべての物質が加わる組み合わせはありません: %1 はどれにも加わりません。</translation>
    </message>
    <message>
        <source>No combination has every species take part: %1 take part in none of them.</source>
        <translation>すべての物質が加わる組み合わせはありません: %1 はどれにも加わりません。</translation>
    </message>
    <message>
        <source>Some coefficients are fractions with the denominator %1: multiply them all by %1.</source>
        <translation>係数に分母 %1 の分数があるので、すべてに %1 を掛けます。</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 は %2 にしか含まれません。</translation>
    </message>
    <message>
        <source>%1 are only in %2.</source>
        <translation>%1 は %2 にしか含まれません。</translation>
    </message>
    <message>
        <source>So %1 cannot take part, and the set is refused.</source>
        <translation>したがって %1 は反応に加われないため、この組は受け付けられません。</translation>
    </message>
    <message>
        <source>The equations below are those of the set without %1.</source>
        <translation>以下の化学反応式は、%1 を除いた組のものです。</translation>
    </message>
    <message>
        <source>Of the set without %1:</source>
        <translation>%1 を除いた組:</translation>
    </message>
    <message>
        <source>%1: %2 takes no part.</source>
        <translation>%1: %2 は反応に加わりません。</translation>
    </message>
    <message>
        <source>%1: %2 take no part.</source>
        <translation>%1: %2 は反応に加わりません。</translation>
    </message>
    <message>
        <source>The set holds no charged species; with H2O added it balances:</source>
        <translation>この組には電荷をもつ物質がありません。H2O を加えると係数が求まります:</translation>
    </message>
    <message>
        <source>Of %1, only %2 added makes it balance:</source>
        <translation>%1 のうち、加えて係数が求まるのは %2 だけです:</translation>
    </message>
    <message>
        <source>With %1: %2</source>
        <translation>%1 を加えると: %2</translation>
    </message>
    <message>
        <source>The rules, in order: an element alone 0; a one-element ion its charge; a salt of known ions the ions&apos; own numbers; F −1; group 1 +1, group 2 +2, Al +3; H +1 (−1 in a metal hydride); O −2; the last element what makes the numbers add up to the charge.</source>
        <translation>規則 (順に): 単体の元素は 0。単原子イオンはその電荷。既知のイオンからなる塩は各イオンの酸化数。F は −1。1 族は +1、2 族は +2、Al は +3。H は +1 (金属の水素化物では −1)。O は −2。最後の元素は、酸化数の和が電荷に等しくなる値。</translation>
    </message>
    <message>
        <source>in</source>
        <translation>∈</translation>
    </message>
    <message>
        <source>%1 is a salt of known ions, and each ion keeps its own oxidation numbers: %2.</source>
        <translation>%1 は既知のイオンからなる塩で、各イオンはそれぞれの酸化数を保ちます: %2。</translation>
    </message>
    <message>
        <source>%1: the rules fix only the average oxidation number of %2, %3.</source>
        <translation>%1: 規則で決まるのは %2 の平均の酸化数 %3 だけです。</translation>
    </message>
    <message>
        <source>%1: the rules cannot tell %2 apart, so they are given the average oxidation number of their atoms, %3, not numbers of their own.</source>
        <translation>%1: 規則では %2 を区別できないため、それぞれの酸化数ではなく、原子の平均の酸化数 %3 を与えます。</translation>
    </message>
    <message>
        <source>%1 is oxidised: its oxidation number goes up from %2 to %3.</source>
        <translation>%1 は酸化されます: 酸化数が %2 から %3 に増加します。</translation>
    </message>
    <message>
        <source>%1 is reduced: its oxidation number goes down from %2 to %3.</source>
        <translation>%1 は還元されます: 酸化数が %2 から %3 に減少します。</translation>
    </message>
    <message>
        <source>%1 is both oxidised and reduced, from %2 to %3 and to %4: a disproportionation.</source>
        <translation>%1 は酸化も還元もされ、%2 から %3 と %4 になります: 不均化です。</translation>
    </message>
    <message>
        <source>%1 goes from %2 and from %3 to %4: a comproportionation.</source>
        <translation>%1 は %2 と %3 から %4 になります: 均化です。</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent: electrons gained per formula unit, %2.</source>
        <translation>%1 は酸化剤です。化学式 1 単位あたり受け取る電子の数は %2 です。</translation>
    </message>
    <message>
        <source>%1 is the reducing agent: electrons lost per formula unit, %2.</source>
        <translation>%1 は還元剤です。化学式 1 単位あたり失う電子の数は %2 です。</translation>
    </message>
    <message>
        <source>%1 is the oxidising agent.</source>
        <translation>%1 は酸化剤です。</translation>
    </message>
    <message>
        <source>%1 is the reducing agent.</source>
        <translation>%1 は還元剤です。</translation>
    </message>
    <message>
        <source>%1 is both the oxidising agent and the reducing agent.</source>
        <translation>%1 は酸化剤であり、還元剤でもあります。</translation>
    </message>
    <message>
        <source>Electrons lost: %1; electrons gained: %2, in the equation as balanced.</source>
        <translation>失う電子: %1、受け取る電子: %2 (係数をつけた化学反応式で)。</translation>
    </message>
    <message>
        <source>The changes of %1 rest on average oxidation numbers, which the rules fix no further.</source>
        <translation>%1 の変化は平均の酸化数にもとづくもので、規則ではそれ以上決まりません。</translation>
    </message>
    <message>
        <source>The equation is split into an oxidation half-reaction and a reduction half-reaction, each balanced on its own in %1 solution.</source>
        <translation>化学反応式を酸化の半反応式と還元の半反応式に分け、それぞれを%1溶液中で別々につり合わせます。</translation>
    </message>
    <message>
        <source>acidic</source>
        <translation>酸性</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>塩基性</translation>
    </message>
    <message>
        <source>The oxidation half-reaction:</source>
        <translation>酸化の半反応式:</translation>
    </message>
    <message>
        <source>The reduction half-reaction:</source>
        <translation>還元の半反応式:</translation>
    </message>
    <message>
        <source>What is oxidised or reduced and what it forms:</source>
        <translation>酸化または還元されるものと、生じるもの:</translation>
    </message>
    <message>
        <source>Balance %1:</source>
        <translation>%1 の数を合わせます:</translation>
    </message>
    <message>
        <source>Balance O with H2O:</source>
        <translation>H2O で O の数を合わせます:</translation>
    </message>
    <message>
        <source>Balance H with H+:</source>
        <translation>H+ で H の数を合わせます:</translation>
    </message>
    <message>
        <source>In basic solution, add as many OH− to both sides as there are H+:</source>
        <translation>塩基性溶液なので、H+ と同じ数の OH− を両辺に加えます:</translation>
    </message>
    <message>
        <source>H+ and OH− make H2O; cancel the water that stands on both sides:</source>
        <translation>H+ と OH− は H2O になります。両辺にある水を消去します:</translation>
    </message>
    <message>
        <source>The charge is %1 on the left and %2 on the right: add %3 e− to balance it:</source>
        <translation>電荷は左辺が %1、右辺が %2 です: %3 e− を加えてつり合わせます:</translation>
    </message>
    <message>
        <source>%1 is already balanced.</source>
        <translation>%1 はすでにつり合っています。</translation>
    </message>
    <message>
        <source>Multiply the oxidation half-reaction by %1 and the reduction half-reaction by %2, so that the electrons lost equal those gained: %3, their least common multiple:</source>
        <translation>酸化の半反応式を %1 倍、還元の半反応式を %2 倍して、失う電子と受け取る電子の数を等しくします (%3 はその最小公倍数):</translation>
    </message>
    <message>
        <source>Add the half-reactions:</source>
        <translation>半反応式を足し合わせます:</translation>
    </message>
    <message>
        <source>Cancel what stands on both sides, the electrons first:</source>
        <translation>両辺にあるものを、電子から先に消去します:</translation>
    </message>
    <message>
        <source>The half-reactions cannot be written with the species of this set, so the equation is balanced by the oxidation-number method.</source>
        <translation>この組の物質では半反応式を書けないため、酸化数の変化を使って係数を求めます。</translation>
    </message>
    <message>
        <source>%1, the reducing agent, goes up by %2 per formula unit: %3.</source>
        <translation>還元剤 %1 は、化学式 1 単位あたり酸化数が %2 増加します: %3。</translation>
    </message>
    <message>
        <source>%1, the oxidising agent, goes down by %2 per formula unit: %3.</source>
        <translation>酸化剤 %1 は、化学式 1 単位あたり酸化数が %2 減少します: %3。</translation>
    </message>
    <message>
        <source>The least common multiple of %1 and %2 is %3: %4 %5 for every %6 %7, so that the electrons lost equal those gained.</source>
        <translation>%1 と %2 の最小公倍数は %3 です: %7 %6 個につき %5 %4 個として、失う電子と受け取る電子の数を等しくします。</translation>
    </message>
    <message>
        <source>The other species follow by inspection, which may add more of an agent that also takes part otherwise:</source>
        <translation>残りの物質は原子の数を比べて決めます。このとき、ほかの形でも反応に加わる酸化剤や還元剤がさらに増えることがあります:</translation>
    </message>
    <message>
        <source>Written as ions, the ions that stand on both sides unchanged cancel (%1), which leaves the net ionic equation:</source>
        <translation>イオンで書くと、両辺に変化せずにあるイオンが消えて (%1)、イオン反応式が残ります:</translation>
    </message>
    <message>
        <source>With the spectator ions added back, as the species of the set:</source>
        <translation>反応に関わらないイオンを戻し、組の物質で書くと:</translation>
    </message>
    <message>
        <source>You typed: %1</source>
        <translation>入力した式: %1</translation>
    </message>
    <message>
        <source>Your coefficients balance: every element and the charge total the same on both sides.</source>
        <translation>入力した係数でつり合っています: 各元素と電荷の合計が両辺で等しくなります。</translation>
    </message>
    <message>
        <source>Your coefficients balance, but they share a factor: divide them by %1.</source>
        <translation>入力した係数でつり合っていますが、共通の約数があります: 係数を %1 で割ってください。</translation>
    </message>
    <message>
        <source>Your coefficients do not balance %1. Each row: the left side (coefficient × count) | the right side.</source>
        <translation>入力した係数では %1 がつり合っていません。各行: 左辺 (係数 × 数) | 右辺。</translation>
    </message>
    <message>
        <source>Your coefficients are all 0: there is no equation to check.</source>
        <translation>係数がすべて 0 です: 確かめる化学反応式がありません。</translation>
    </message>
    <message>
        <source>Terms without a coefficient count as 1.</source>
        <translation>係数のない項は 1 として数えます。</translation>
    </message>
    <message>
        <source>Below, the equation is balanced from the start.</source>
        <translation>以下では、はじめから係数を求めます。</translation>
    </message>
    <message>
        <source>Of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react.</source>
        <translation>どの物質も入力した辺にある化学反応式のうち、酸化数の変わるものが最も少ないものを示します。こうすると、酸化還元の対だけが反応します。</translation>
    </message>
    <message>
        <source>Several balanced equations keep every species on the side it was typed on: their ratio depends on the conditions, so none of them is the answer on its own.</source>
        <translation>どの物質も入力した辺にある化学反応式が複数あります: その比は条件によって変わるため、どれか一つだけが答えではありません。</translation>
    </message>
</context>
<context>
    <name>molvane::PageTexts</name>
    <message>
        <source>Written by</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>the Molvane developers</source>
        <translation>Molvane 開発者</translation>
    </message>
    <message>
        <source>Concept and chemical guidance</source>
        <translation>構想と化学の監修</translation>
    </message>
    <message>
        <source>Made for the students and teachers</source>
        <translation>化学を学ぶ生徒と</translation>
    </message>
    <message>
        <source>of chemistry</source>
        <translation>教える先生のために</translation>
    </message>
    <message>
        <source>1. The chemicals may be entered in any order.  The sequence is</source>
        <translation>1. 物質はどの順番で入力してもかまいません。</translation>
    </message>
    <message>
        <source>of no importance.</source>
        <translation>順番は関係ありません。</translation>
    </message>
    <message>
        <source>2. Proper capitalization is necessary for symbols of elements.  </source>
        <translation>2. 元素記号は大文字と小文字を正しく書く必要があります。</translation>
    </message>
    <message>
        <source>Example: H is recognized as Hydrogen and h is not recognized.  </source>
        <translation>例: H は水素と認識されますが、h は認識されません。</translation>
    </message>
    <message>
        <source>Elements Z=1 to 103 are valid.</source>
        <translation>使える元素は Z=1 から 103 までです。</translation>
    </message>
    <message>
        <source>3. Subscripts are entered as regular numbers.  Parentheses may </source>
        <translation>3. 下付きの数字はふつうの数字で入力します。かっこは</translation>
    </message>
    <message>
        <source>be used but are often not necessary.</source>
        <translation>使えますが、多くの場合は不要です。</translation>
    </message>
    <message>
        <source>4. Three types of parentheses may be used in any hierarchy.  </source>
        <translation>4. 3 種類のかっこをどの階層でも使えます:</translation>
    </message>
    <message>
        <source>These are: { }, ( ), and [ ].  They may be nested in any order and </source>
        <translation>{ }、()、[ ]。どの順番で入れ子にしてもかまいませんが、</translation>
    </message>
    <message>
        <source>must all be eventually closed.</source>
        <translation>すべて最後に閉じる必要があります。</translation>
    </message>
    <message>
        <source>5. Ionic charges are entered with the sign first followed by the </source>
        <translation>5. イオンの電荷は、符号を先に、その後に</translation>
    </message>
    <message>
        <source>numerical value.  Thus (CO3)-2 and CO3-2 are legal; (CO3)2- is</source>
        <translation>数値を入力します。つまり (CO3)-2 と CO3-2 は正しく、(CO3)2- は</translation>
    </message>
    <message>
        <source>not. If the ionic charge is unity, only the sign need be entered: </source>
        <translation>誤りです。電荷が 1 のときは符号だけで済みます:</translation>
    </message>
    <message>
        <source>Na+, OH- and H+ are legal.  Ionic charges must be outside </source>
        <translation>Na+、OH-、H+ は正しい書き方です。イオンの電荷は</translation>
    </message>
    <message>
        <source>parentheses.</source>
        <translation>かっこの外に書きます。</translation>
    </message>
    <message>
        <source>6. Waters of hydration or other molecules of solvation or even </source>
        <translation>6. 水和水、その他の溶媒和分子、さらに複塩も、</translation>
    </message>
    <message>
        <source>double salts may be entered using either the period (.) or an </source>
        <translation>ピリオド (.) または</translation>
    </message>
    <message>
        <source>underscore (_).  Examples: NiSO4.7H2O or CuCl2_2KCl.</source>
        <translation>アンダースコア (_) でつなげて入力できます。例: NiSO4.7H2O、CuCl2_2KCl。</translation>
    </message>
    <message>
        <source>7. Ionic species must not have any attached species using the </source>
        <translation>7. イオンには、ピリオドやアンダースコアで</translation>
    </message>
    <message>
        <source>period or underscore.</source>
        <translation>ほかの物質をつなげられません。</translation>
    </message>
    <message>
        <source>8. No numbers greater than 999 may appear in a compound.</source>
        <translation>8. 化合物に 999 より大きい数は使えません。</translation>
    </message>
    <message>
        <source>9. Formulas copied from other programs may be entered as they </source>
        <translation>9. ほかのプログラムからコピーした化学式は、そのまま</translation>
    </message>
    <message>
        <source>are.  Subscripts and superscripts are read as numbers and charges: </source>
        <translation>入力できます。下付き・上付き文字は数と電荷として読まれます:</translation>
    </message>
    <message>
        <source>H₂O, SO₄²⁻ and Fe³⁺ are read as H2O, SO4-2 and Fe+3.  A charge may </source>
        <translation>H₂O、SO₄²⁻、Fe³⁺ は H2O、SO4-2、Fe+3 と読まれます。電荷は</translation>
    </message>
    <message>
        <source>also follow a caret, as in SO4^2- and Fe^3+.  A raised dot (·) </source>
        <translation>^ の後にも書けます (SO4^2-、Fe^3+)。中黒 (·) は</translation>
    </message>
    <message>
        <source>may be used for the period, and a final state label (s), (l), (g) </source>
        <translation>ピリオドの代わりになり、末尾の状態 (s)、(l)、(g)、</translation>
    </message>
    <message>
        <source>or (aq) is ignored.  A whole equation such as </source>
        <translation>(aq) は無視されます。KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2</translation>
    </message>
    <message>
        <source>KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2 may be pasted or typed into </source>
        <translation>のような反応式全体を 1 つの欄に貼り付けるか入力すると、</translation>
    </message>
    <message>
        <source>one box; it fills that box and those after it.  Fe3+ is read by </source>
        <translation>その欄と後の欄が埋まります。Fe3+ はルール 5 により</translation>
    </message>
    <message>
        <source>rule 5 as three iron atoms with a charge of +1; for the ion, enter </source>
        <translation>電荷 +1 の鉄原子 3 個と読まれます。イオンは</translation>
    </message>
    <message>
        <source>Fe+3 or Fe³⁺.</source>
        <translation>Fe+3 または Fe³⁺ と入力してください。</translation>
    </message>
    <message>
        <source>Molvane 16, version 1.0, was written by the Molvane developers, </source>
        <translation>Molvane 16 バージョン 1.0 は Molvane 開発者が作成し、</translation>
    </message>
    <message>
        <source>who also gave it its concept and its chemical guidance.  It is </source>
        <translation>構想と化学の監修も担当しました。これは</translation>
    </message>
    <message>
        <source>a free program, made by the Molvane project for the students and </source>
        <translation>Molvane プロジェクトが化学を学ぶ生徒と教える先生のために</translation>
    </message>
    <message>
        <source>teachers of chemistry.</source>
        <translation>作ったフリーなプログラムです。</translation>
    </message>
    <message>
        <source>This program accepts up to ten chemical species as input and </source>
        <translation>このプログラムは最大 10 個の物質を受け取り、</translation>
    </message>
    <message>
        <source>produces one or more balanced chemical equations.  If no </source>
        <translation>1 つ以上の化学反応式をつくります。与えられた</translation>
    </message>
    <message>
        <source>balanced equation exists for the given species, the user is </source>
        <translation>物質で化学反応式をつくれない場合は、</translation>
    </message>
    <message>
        <source>informed that none can be produced.  The rapid balancing of </source>
        <translation>つくれないことを知らせます。係数をすばやく</translation>
    </message>
    <message>
        <source>the chemical equations makes this program a useful tool for </source>
        <translation>求められるので、このプログラムは</translation>
    </message>
    <message>
        <source>students and teachers alike!</source>
        <translation>生徒にも先生にも役立ちます。</translation>
    </message>
    <message>
        <source>Hints on using Molvane:</source>
        <translation>Molvane の使い方のヒント:</translation>
    </message>
    <message>
        <source>1)  Use the [Enter] key to move to the next box while </source>
        <translation>1) 物質を入力するとき、[Enter] キーで</translation>
    </message>
    <message>
        <source>     entering chemical species.  After the last species </source>
        <translation> 次の欄に移ります。最後の物質を入力したら、</translation>
    </message>
    <message>
        <source>     is entered, press the [Enter] key again to automatically </source>
        <translation> もう一度 [Enter] キーを押すと自動的に</translation>
    </message>
    <message>
        <source>     select [Next].</source>
        <translation> [次へ] が選ばれます。</translation>
    </message>
    <message>
        <source>2)  The Species Analysis Results Screen contains several </source>
        <translation>2) 物質の分析結果の画面には、各物質の</translation>
    </message>
    <message>
        <source>     pieces of useful information, including the molecular</source>
        <translation> 分子量をはじめ、役に立つ情報が</translation>
    </message>
    <message>
        <source>     weight of each of the species.  This screen is also useful</source>
        <translation> いくつも載っています。化学式の入力を</translation>
    </message>
    <message>
        <source>     for checking your typing of formulas.</source>
        <translation> 確かめるのにも使えます。</translation>
    </message>
    <message>
        <source>3)  When more than one balanced equation is possible, there</source>
        <translation>3) 化学反応式が 2 つ以上考えられるときは、</translation>
    </message>
    <message>
        <source>     often is no one unique answer.  Various sets of independent</source>
        <translation> 答えが 1 つに決まらないことがよくあります。</translation>
    </message>
    <message>
        <source>     equations are possible.  This program makes no effort to</source>
        <translation> 独立した反応式の組はいろいろあり、このプログラムは</translation>
    </message>
    <message>
        <source>     produce any one perferred set.  Try entering the chemicals in</source>
        <translation> 特定の組を選びません。物質の順番を変えて入力すると、</translation>
    </message>
    <message>
        <source>     different orders and you will likely see different final equations.</source>
        <translation> たぶん別の反応式が表示されます。</translation>
    </message>
    <message>
        <source>4)  If a species entry box becomes red after entering all the</source>
        <translation>4) すべての化学式を入力して先に進もうとしたときに</translation>
    </message>
    <message>
        <source>     formulas and attempting to proceed, then an error of some type</source>
        <translation> 入力欄が赤くなったら、その化学式に</translation>
    </message>
    <message>
        <source>     exists in the formula.  Moving  the mouse cursor over a red box</source>
        <translation> 何かの誤りがあります。赤い欄にマウスポインターを</translation>
    </message>
    <message>
        <source>     will cause the reason for the error to appear.  You may correct</source>
        <translation> 重ねると、誤りの理由が表示されます。誤りを直して</translation>
    </message>
    <message>
        <source>     the error and proceed.  Also, S2- will be read as S2-1.</source>
        <translation> 先に進めます。なお、S2- は S2-1 と読まれます。</translation>
    </message>
    <message>
        <source>5)  This program has no sense of good or bad chemical formulas.</source>
        <translation>5) このプログラムは化学式の良し悪しを判断しません。</translation>
    </message>
    <message>
        <source>     If H20 is typed (i.e. aich-two-zero) when H2O was intended</source>
        <translation> H2O (エイチ・ツー・オー) のつもりで H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-two-oh), then the program assumes you meant H20</source>
        <translation> (エイチ・ツー・ゼロ) と入力すると、H20</translation>
    </message>
    <message>
        <source>     (i.e. aich-twenty) and will attempt to write an equation using</source>
        <translation> (エイチ・二十) として反応式をつくろうと</translation>
    </message>
    <message>
        <source>     that.</source>
        <translation> します。</translation>
    </message>
    <message>
        <source>In a whole equation a coefficient may touch its formula (2H2O), </source>
        <translation>反応式全体では、係数を化学式に続けて書けます (2H2O)。</translation>
    </message>
    <message>
        <source>letter, a bracket or a coefficient and formula separates terms, </source>
        <translation>かっこ、または係数と化学式の前にあれば項を区切り、</translation>
    </message>
    <message>
        <source>with a note: H2+O2=H2O and 2Na+Cl2=2NaCl are read term by term, </source>
        <translation>注意が出ます。H2+O2=H2O や 2Na+Cl2=2NaCl は項ごとに読まれ、</translation>
    </message>
    <message>
        <source>empty side or term, or a fraction as a coefficient, is refused </source>
        <translation>空の辺や項、分数の係数は受け付けられず、何も</translation>
    </message>
    <message>
        <source>and nothing is pasted.</source>
        <translation>貼り付けられません。</translation>
    </message>
    <message>
        <source>and =&gt;, --&gt;, ---&gt;, &lt;-&gt;, &lt;==&gt;, ↔, ⟶, ⇄, ⇆, ⇒ and –&gt; are arrows too, </source>
        <translation>=&gt;、--&gt;、---&gt;、&lt;-&gt;、&lt;==&gt;、↔、⟶、⇄、⇆、⇒、–&gt; も矢印で、</translation>
    </message>
    <message>
        <source>also touching a term (O2--&gt;H2O), but e---&gt; and MnO4^--&gt; keep a </source>
        <translation>項に続けて書いてもかまいません (O2--&gt;H2O)。ただし e---&gt; と MnO4^--&gt; では</translation>
    </message>
    <message>
        <source>charge.  A + without spaces after a formula and before a capital </source>
        <translation>最初の - が電荷です。空白のない + は、化学式の後で、大文字、</translation>
    </message>
    <message>
        <source>while Na+ + Cl- = NaCl, Fe+3, Fe+++ and Na+(aq)+Cl-(aq) keep </source>
        <translation>Na+ + Cl- = NaCl、Fe+3、Fe+++、Na+(aq)+Cl-(aq) は</translation>
    </message>
    <message>
        <source>their charges.  An </source>
        <translation>電荷を保ちます。</translation>
    </message>
    <message>
        <source>Two spellings of one species (Fe+++ and Fe+3) get a note.</source>
        <translation>同じ物質の二つの書き方 (Fe+++ と Fe+3) には注意が出ます。</translation>
    </message>
    <message>
        <source>A pasted whole equation keeps its sides: of the balanced equations with every species on the side it was typed on, the one shown has the fewest oxidation numbers that change, so that only the redox couples react (KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O gives 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O). A note says when several keep the sides, their ratio not fixed, or when none does and which species changed sides. Coefficients typed in the equation are checked, and a note says whether they balance.</source>
        <translation>貼り付けた化学反応式全体は、その左辺と右辺を保ちます。各物質が入力された側にとどまる係数のそろった反応式のうち、変化する酸化数が最も少ないもの、つまり酸化還元の組だけが反応するものが表示されます（KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O から 2 KMnO4 + 5 H2O2 + 3 H2SO4 = K2SO4 + 2 MnSO4 + 5 O2 + 8 H2O）。そのような反応式が複数あり比が決まらないとき、または一つもなく、どの物質が反対側に移ったかを、注記が示します。反応式に入力された係数は確かめられ、合っているかどうかを注記が示します。</translation>
    </message>
</context>
<context>
    <name>molvane::TAnalysisPage</name>
    <message>
        <source>Re&amp;turn</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>molvane::TEntryHelp</name>
    <message>
        <source>Box %1: %2</source>
        <translation>欄 %1: %2</translation>
    </message>
    <message>
        <source>Box %1 (%2): %3</source>
        <translation>欄 %1 (%2): %3</translation>
    </message>
    <message>
        <source>Use the suggested spelling</source>
        <translation>提案された書き方を使う</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 を使う</translation>
    </message>
</context>
<context>
    <name>molvane::TFirstResultPage</name>
    <message>
        <source>Why there is no equation</source>
        <translation>化学反応式がない理由</translation>
    </message>
    <message>
        <source>Balance in the medium that works</source>
        <translation>成り立つ溶液で係数を求める</translation>
    </message>
    <message>
        <source>&amp;Every independent equation</source>
        <translation>独立な反応式をすべて(&amp;E)</translation>
    </message>
    <message>
        <source>Every independent equation</source>
        <translation>独立な反応式をすべて</translation>
    </message>
    <message>
        <source>It balances in basic solution.</source>
        <translation>塩基性溶液で係数が求まります。</translation>
    </message>
    <message>
        <source>It balances in acidic solution.</source>
        <translation>酸性溶液で係数が求まります。</translation>
    </message>
    <message>
        <source>Balance in &amp;Basic Solution</source>
        <translation>塩基性溶液で求める(&amp;B)</translation>
    </message>
    <message>
        <source>Balance in &amp;Acidic Solution</source>
        <translation>酸性溶液で求める(&amp;A)</translation>
    </message>
</context>
<context>
    <name>molvane::TFormMain</name>
    <message>
        <source>Species %1</source>
        <translation>物質 %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
    <message>
        <source>Box %1 holds at most %2 characters; nothing was pasted.</source>
        <translation>欄 %1 には %2 文字までしか入りません。何も貼り付けませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species, more than boxes %1 to %2 hold.</source>
        <translation>
            <numerusform>この反応式には %n 個の物質があり、欄 %1 から %2 に収まりません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The equation has %n species; with the boxes before it that makes %1, fewer than the %2 this reaction needs.</source>
        <translation>
            <numerusform>この反応式には %n 個の物質があり、前の欄と合わせて %1 個で、この反応に必要な %2 個に足りません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TNoteLine</name>
    <message>
        <source>Note: </source>
        <translation>注意: </translation>
    </message>
    <message>
        <source> (1 more note)</source>
        <translation> (ほかに注意 1 件)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message numerus="yes">
        <source> (%n more notes)</source>
        <translation>
            <numerusform> (ほかに注意 %n 件)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>molvane::TResultPage</name>
    <message>
        <source>Copy as LaTeX (mhchem)</source>
        <translation>LaTeX (mhchem) としてコピー</translation>
    </message>
    <message>
        <source>Copy as Unicode</source>
        <translation>Unicode としてコピー</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>MathML としてコピー</translation>
    </message>
    <message>
        <source>Save the results</source>
        <translation>結果を保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML ファイル (*.html *.htm)</translation>
    </message>
    <message>
        <source>Print the results</source>
        <translation>結果を印刷</translation>
    </message>
    <message>
        <source>Species analysis</source>
        <translation>物質の分析</translation>
    </message>
    <message>
        <source>Equation %1, left side</source>
        <translation>反応式 %1、左辺</translation>
    </message>
    <message>
        <source>Equation %1, right side</source>
        <translation>反応式 %1、右辺</translation>
    </message>
    <message>
        <source>Equation %1, arrow</source>
        <translation>反応式 %1、矢印</translation>
    </message>
    <message>
        <source>The left side balances the right side.</source>
        <translation>左辺と右辺の原子の数がつり合っています。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy all equations</source>
        <translation>すべての化学反応式をコピー</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>解き方(&amp;W)</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>解き方を表示</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>P&amp;lain Notation</source>
        <translation>簡易表記(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Usual Size</source>
        <translation>標準のサイズ</translation>
    </message>
    <message>
        <source>Copy All Equations</source>
        <translation>すべての反応式をコピー</translation>
    </message>
    <message numerus="yes">
        <source>%n Balanced Chemical Equation(s)</source>
        <translation>
            <numerusform>%n 個の化学反応式</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>The equations were copied to the clipboard.</source>
        <translation>化学反応式をクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Balanced equations</source>
        <translation>化学反応式</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>保存できませんでした。</translation>
    </message>
    <message>
        <source>Oxidation &amp;Numbers</source>
        <translation>酸化数(&amp;N)</translation>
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
        <translation>解き方を保存</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>解き方を印刷</translation>
    </message>
    <message>
        <source>How the Equations Are Found</source>
        <translation>化学反応式の求め方</translation>
    </message>
    <message>
        <source>The working</source>
        <translation>解き方</translation>
    </message>
    <message>
        <source>&amp;Back to the Equations</source>
        <translation>化学反応式に戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Back to the equations</source>
        <translation>化学反応式に戻る</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML ファイル (*.html *.htm)</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Could not save.</source>
        <translation>保存できませんでした。</translation>
    </message>
    <message>
        <source>Method of the working</source>
        <translation>解法</translation>
    </message>
    <message>
        <source>&amp;Algebraic method</source>
        <translation>未定係数法(&amp;A)</translation>
    </message>
    <message>
        <source>Algebraic method</source>
        <translation>未定係数法</translation>
    </message>
    <message>
        <source>&amp;Matrix method</source>
        <translation>行列法(&amp;M)</translation>
    </message>
    <message>
        <source>Matrix method</source>
        <translation>行列法</translation>
    </message>
</context>
</TS>
