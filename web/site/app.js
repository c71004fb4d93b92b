// The page around the core: it sends the input line to the WebAssembly core
// and draws the JSON that comes back. No chemistry here, and nothing typed is
// ever parsed as markup: every text goes in through textContent.
"use strict";

(function () {
  const kMaxLine = 4096;        // characters; the core refuses far shorter sets anyway
  const kDelay = 150;           // ms after the last keystroke
  const kHistoryKey = "molvane.history";
  const kHistorySize = 10;
  const kRememberDelay = 1500;  // ms a balanced result stays before it enters the history
  const kMedia = ["neutral", "acidic", "basic"];
  const kLanguages = [
    ["en", "English"], ["de", "Deutsch"], ["fr", "Français"], ["es", "Español"],
    ["pt_BR", "Português (Brasil)"], ["it", "Italiano"], ["pl", "Polski"], ["ru", "Русский"],
    ["zh_CN", "简体中文"], ["ja", "日本語"], ["ar", "العربية"],
  ];
  const kRightToLeft = new Set(["ar"]);

  const $ = (id) => document.getElementById(id);
  const words = window.MOLVANE_WORDS || {};
  let language = "en";

  // The page's own words in the chosen language (English when missing),
  // %1, %2... replaced by the arguments.
  function t(english, ...args) {
    const table = words[language];
    const text = (table && Object.hasOwn(table, english) && table[english]) || english;
    return text.replace(/%(\d)/g, (all, n) => (n >= 1 && n <= args.length ? String(args[n - 1]) : all));
  }

  // A text the core wrote in English (a reason, note or hint) in the chosen
  // language: the catalogue's text, or a template of it (%1, %2...) with
  // what the core put in its places.
  const templates = new Map();
  function coreText(text) {
    const table = words[language];
    if (!table || typeof text !== "string") return text;
    if (Object.hasOwn(table, text)) return table[text];
    if (!templates.has(language)) {
      const list = [];
      for (const source of Object.keys(table)) {
        if (!/%\d/.test(source)) continue;
        const order = [];
        const pattern = source.split(/(%\d)/).map((part) => {
          if (/^%\d$/.test(part)) {
            order.push(Number(part[1]));
            return "(.+?)";
          }
          return part.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
        }).join("");
        list.push({ regex: new RegExp("^" + pattern + "$", "s"), order, source });
      }
      list.sort((a, b) => b.source.length - a.source.length);  // the longest template first
      templates.set(language, list);
    }
    for (const { regex, order, source } of templates.get(language)) {
      const match = regex.exec(text);
      if (!match) continue;
      const values = [];
      order.forEach((n, i) => { values[n - 1] = match[i + 1]; });
      return table[source].replace(/%(\d)/g, (all, n) => (values[n - 1] !== undefined ? values[n - 1] : all));
    }
    return text;
  }

  function element(tag, text, className) {
    const node = document.createElement(tag);
    if (text !== undefined && text !== null) node.textContent = String(text);
    if (className) node.className = className;
    return node;
  }

  // ---- The core -------------------------------------------------------
  let core = null;
  let loadedAt = 0;
  const ready = new Promise((resolve, reject) => {
    const script = document.createElement("script");
    // A page opened from file:// cannot fetch a separate .wasm file.
    script.src = location.protocol === "file:" ? "molvane-core-single.js" : "molvane-core.js";
    script.onload = () => {
      window.MolvaneCore().then((module) => {
        core = module;
        loadedAt = performance.now();
        resolve(module);
      }, reject);
    };
    script.onerror = () => reject(new Error("core not loaded"));
    document.head.appendChild(script);
  });

  // The text as UTF-8 in the core's memory: use(pointer, bytes).
  function withString(text, use) {
    const bytes = core.lengthBytesUTF8(text);
    const pointer = core._malloc(bytes + 1);
    try {
      core.stringToUTF8(text, pointer, bytes + 1);
      return use(pointer, bytes);
    } finally {
      core._free(pointer);
    }
  }

  // Lone surrogates (a broken paste) become U+FFFD before they reach the core.
  function wellFormed(text) {
    return typeof text.toWellFormed === "function"
      ? text.toWellFormed()
      : text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
  }

  // The JSON text molvane-balance --json writes for the line.
  function balanceText(line, medium, options) {
    const m = Math.max(0, kMedia.indexOf(medium));
    return withString(wellFormed(line), (p, n) =>
      core.UTF8ToString(core._molvane_balance(m, p, n, options.analysis ? 1 : 0, options.steps ? 1 : 0)));
  }

  // The balanced equations in a writer's form, one a line.
  function equationsText(line, medium, format) {
    const m = Math.max(0, kMedia.indexOf(medium));
    return withString(wellFormed(line), (p, n) =>
      withString(format, (f) => core.UTF8ToString(core._molvane_equations(m, p, n, f))));
  }

  // The worksheet of the lines: the exercise and the key as molvane-balance
  // --worksheet writes them, and what it says of the lines left out.
  function worksheetOf(lines, title, seed) {
    const hasSeed = seed !== null && seed !== undefined;
    const status = withString(wellFormed(lines), (l, ln) =>
      withString(wellFormed(title), (tp, tn) =>
        withString(hasSeed ? String(seed) : "", (sp, sn) =>
          core._molvane_worksheet(0, l, ln, tp, tn, sp, sn, hasSeed ? 1 : 0))));
    const part = (which) => core.UTF8ToString(core._molvane_worksheet_part(which));
    return { status, exercise: part(0), key: part(1), report: part(2) };
  }

  // For the tests and the benchmark page: the same calls the input line makes.
  window.Molvane = {
    worksheet: (lines, title, seed) => worksheetOf(lines, title, seed),
    ready,
    balance: (line, medium, options) => balanceText(line, medium || "neutral", options || {}),
    equations: (line, medium, format) => equationsText(line, medium || "neutral", format || "text"),
    working: (line, medium, method) => workingText(line, medium || "neutral", method || "algebra"),
    // The working's HTML as the page rebuilds it from the core's.
    rebuiltWorking: (html) => {
      const box = element("div");
      box.appendChild(workingFragment(html));
      return box.innerHTML;
    },
    loadedAt: () => loadedAt,
    firstResultAt: () => firstResultAt,
  };

  // ---- Drawing ----------------------------------------------------------
  // The core's HTML rebuilt node by node from the elements allowed, with
  // their text as text and no attribute but dir, so nothing in it can ever
  // become other markup. Any other element is dropped, its text kept, but
  // for those whose text is code or another document's, dropped whole; a
  // table scrolls in its own box, never the page.
  const kDroppedWhole = new Set(["script", "style", "template", "noscript", "title", "textarea",
    "iframe", "object", "svg", "math"]);
  const kDirections = new Set(["ltr", "rtl", "auto"]);

  function rebuilt(html, allowed) {
    const parsed = new DOMParser().parseFromString("<body>" + html + "</body>", "text/html");
    const out = document.createDocumentFragment();
    (function copy(from, to) {
      for (const child of from.childNodes) {
        if (child.nodeType === Node.TEXT_NODE) {
          to.appendChild(document.createTextNode(child.textContent));
        } else if (child.nodeType === Node.ELEMENT_NODE) {
          const tag = child.tagName.toLowerCase();
          if (kDroppedWhole.has(tag)) continue;
          if (!allowed.has(tag)) {
            copy(child, to);
            continue;
          }
          const kept = document.createElement(tag);
          const dir = (child.getAttribute("dir") || "").toLowerCase();
          if (kDirections.has(dir)) kept.dir = dir;
          copy(child, kept);
          if (tag === "table") {
            const wrap = element("div", null, "scroll");
            wrap.appendChild(kept);
            to.appendChild(wrap);
          } else {
            to.appendChild(kept);
          }
        }
      }
    })(parsed.body, out);
    return out;
  }

  // A formula or an equation from the HTML writer: its text, <sub> and <sup>.
  const kTypesetTags = new Set(["sub", "sup"]);
  function typeset(html) {
    return rebuilt(html, kTypesetTags);
  }

  function clear(node) {
    while (node.firstChild) node.removeChild(node.firstChild);
  }

  function sideText(side) {
    return side.map(([c, s]) => (String(c) === "1" ? s : c + " " + s)).join(" + ");
  }

  function setStatus(text, kind) {
    const status = $("status");
    status.textContent = text;
    status.className = kind || "";
  }

  function drawEmpty() {
    setStatus(t("Type an equation to balance it."), "idle");
    for (const id of ["equations", "species", "notes", "media", "working"]) clear($(id));
    workingShown = null;
    clear($("analysis"));
    $("copies").hidden = true;
    $("working-box").hidden = true;
    $("analysis-box").hidden = true;
  }

  function drawSpecies(result) {
    const list = $("species");
    clear(list);
    const rejected = new Map((result.rejected || []).map((r) => [r.species, r]));
    if (rejected.size === 0) return;
    const offset = result.medium === "neutral" ? 0 : 2;  // the medium's own species come first
    (result.texts || []).forEach((text, i) => {
      const item = element("li");
      item.appendChild(element("code", text, "formula"));
      const why = rejected.get(i + 1 + offset);
      if (why) {
        item.className = "rejected";
        item.appendChild(element("span", coreText(why.message), "reason"));
        if (why.hint) item.appendChild(element("span", coreText(why.hint), "hint"));
      }
      list.appendChild(item);
    });
    for (const [number, why] of rejected) {
      if (number > offset && number - offset <= (result.texts || []).length) continue;
      const item = element("li", null, "rejected");
      item.appendChild(element("code", why.text, "formula"));
      item.appendChild(element("span", coreText(why.message), "reason"));
      list.appendChild(item);
    }
  }

  function drawNotes(result) {
    const list = $("notes");
    clear(list);
    for (const note of result.notes || []) list.appendChild(element("li", coreText(note)));
  }

  // The no-equation reason may name a medium that works: one click to switch.
  function drawMedia(result) {
    const box = $("media");
    clear(box);
    const none = sectionsOf(result).find((s) => s.section === "no_equation");
    if (!none) return;
    if (result.status === "no-equation") {
      box.appendChild(element("p", none.reason === "only_zero_solution"
        ? t("Only the zero solution balances every row.") : t("There is nothing to balance.")));
    }
    for (const other of none.media || []) {
      const equation = (other.equations || [])[0];
      const row = element("p");
      if (equation) {
        row.appendChild(element("span", t("In " + other.medium + " solution:") + " "));
        row.appendChild(element("code", sideText(equation.left) + " = " + sideText(equation.right), "ltr"));
        row.appendChild(document.createTextNode(" "));
      }
      const button = element("button", t("Balance in " + other.medium + " solution"));
      button.type = "button";
      button.addEventListener("click", () => {
        $("medium").value = other.medium;
        run(true);
      });
      row.appendChild(button);
      box.appendChild(row);
    }
  }

  function sectionsOf(result) {
    return (result.steps && result.steps.sections) || [];
  }

  // ---- The working ---------------------------------------------------------
  // The core writes the working as HTML; it is parsed inertly and rebuilt
  // from these elements only.
  const kWorkingTags = new Set(["h2", "h3", "p", "table", "thead", "tbody", "tr", "th", "td",
    "var", "sub", "sup", "b", "strong", "span", "bdi"]);
  function workingFragment(html) {
    return rebuilt(html, kWorkingTags);
  }

  const kMethodKey = "molvane.working-method";
  const kMethods = ["algebra", "matrix"];

  function readMethod() {
    try {
      const stored = localStorage.getItem(kMethodKey);
      return kMethods.includes(stored) ? stored : "algebra";
    } catch (e) {
      return "algebra";
    }
  }

  function workingMethod() {
    return $("working-matrix").checked ? "matrix" : "algebra";
  }

  // The working's words in the page's language, handed to the core once per
  // language: "CONTEXT US ENGLISH US TRANSLATION" records separated by RS.
  const workingWords = window.MOLVANE_WORKING_WORDS || {};
  let wordsGiven = null;
  function giveWorkingWords() {
    if (wordsGiven === language) return;
    const records = [];
    for (const [context, table] of Object.entries(workingWords[language] || {})) {
      for (const [english, translation] of Object.entries(table)) {
        if (/[\x1e\x1f]/.test(context + english + translation)) continue;
        records.push(context + "\x1f" + english + "\x1f" + translation);
      }
    }
    withString(records.join("\x1e"), (p, n) => core._molvane_working_words(p, n));
    wordsGiven = language;
  }

  // The core's working of the line in the method, as HTML; empty when it has none.
  function workingText(line, medium, method) {
    giveWorkingWords();
    const m = Math.max(0, kMedia.indexOf(medium));
    const view = method === "matrix" ? 1 : 0;
    return withString(wellFormed(line), (p, n) => core.UTF8ToString(core._molvane_working(m, p, n, view)));
  }

  // What the working shows now, so that it is computed again only when the
  // line, the medium, the method or the language changes.
  let workingShown = null;

  // The working box is there when the result has a working (its steps
  // object); the working itself is computed only while the box is open.
  function drawWorking(result) {
    $("working-box").hidden = !result.steps;
    if (!result.steps) {
      clear($("working"));
      workingShown = null;
      return;
    }
    fillWorking();
  }

  function fillWorking() {
    if (!$("working-box").open || $("working-box").hidden || !core) return;
    const key = JSON.stringify([lastLine, lastMedium, workingMethod(), language]);
    if (key === workingShown) return;
    let html = "";
    try {
      html = workingText(lastLine, lastMedium, workingMethod());
    } catch (e) {
      html = "";
    }
    const box = $("working");
    clear(box);
    box.appendChild(workingFragment(html));
    workingShown = key;
  }

  const elementNames = window.MOLVANE_ELEMENT_NAMES || {};
  const kNameColumn = 5;

  function drawAnalysis(result) {
    const node = $("analysis");
    clear(node);
    const rows = result.analysis || [];
    $("analysis-box").hidden = rows.length === 0;
    if (!rows.length) return;
    const head = node.appendChild(element("thead")).appendChild(element("tr"));
    for (const name of ["Species", "Charge", "Molecular weight", "Element", "Quantity", "Name"]) {
      const th = element("th", t(name));
      th.scope = "col";
      head.appendChild(th);
    }
    const body = node.appendChild(element("tbody"));
    for (const row of rows) {
      const tr = element("tr");
      // The element's name in the page's language.
      const names = elementNames[language] || {};
      row.forEach((cell, i) => tr.appendChild(element("td",
        i === kNameColumn && Object.hasOwn(names, cell) ? names[cell] : cell,
        i === 0 ? "formula" : "")));
      body.appendChild(tr);
    }
  }

  let lastLine = "";
  let lastMedium = "neutral";

  let rememberTimer = 0;
  let firstResultAt = 0;  // ms from the page's start to its first result drawn
  function draw(line, result) {
    if (!firstResultAt) firstResultAt = performance.now();
    clearTimeout(rememberTimer);
    clear($("equations"));
    $("copies").hidden = true;
    if (result.error) {
      setStatus(result.error === "too-long" ? t("The input is too long.") : coreText(result.error), "error");
    } else if (result.status === "balanced") {
      const html = equationsText(line, medium(), "html").split("\n");
      setStatus(result.equations.length === 1 ? t("Balanced.")
        : t("Independent balanced equations: %1", result.equations.length), "balanced");
      html.forEach((fragment, i) => {
        const item = element("li", null, "equation");
        item.appendChild(typeset(fragment));
        item.setAttribute("aria-label", sideText(result.equations[i].left) + " = " + sideText(result.equations[i].right));
        $("equations").appendChild(item);
      });
      $("copies").hidden = false;
      // Kept once the typing has settled, not every balanced prefix on the way.
      const m = medium();
      rememberTimer = setTimeout(() => remember(line, m), kRememberDelay);
    } else if (result.status === "no-equation") {
      setStatus(t("No balanced equation exists for the given set of compounds."), "none");
    } else {
      setStatus(t("A species was not accepted."), "error");
    }
    drawSpecies(result);
    drawNotes(result);
    drawWorking(result);
    drawMedia(result);
    drawAnalysis(result);
  }

  function medium() {
    return kMedia.includes($("medium").value) ? $("medium").value : "neutral";
  }

  // Runs the line now; the input handler calls it after a pause.
  function run(force) {
    const line = $("line").value;
    if (!force && line === lastLine && medium() === lastMedium) return;
    lastLine = line;
    lastMedium = medium();
    if (line.length > kMaxLine) {
      drawEmpty();
      setStatus(t("The input is too long."), "error");
      return;
    }
    writeLink(line, medium());
    if (line.trim() === "") {
      drawEmpty();
      return;
    }
    if (!core) {
      setStatus(t("Loading…"), "idle");
      ready.then(() => run(true));
      return;
    }
    let result;
    try {
      result = JSON.parse(balanceText(line, medium(), { analysis: true, steps: true }));
    } catch (e) {
      result = { error: t("The input could not be read.") };
    }
    draw(line, result);
  }

  let timer = 0;
  function schedule() {
    clearTimeout(timer);
    timer = setTimeout(() => run(false), kDelay);
  }

  // ---- The reproducing link ---------------------------------------------
  function writeLink(line, m) {
    const params = new URLSearchParams();
    if (line) params.set("q", line);
    if (m !== "neutral") params.set("m", m);
    if (language !== "en") params.set("lang", language);
    const hash = params.toString();
    history.replaceState(null, "", hash ? "#" + hash : location.pathname + location.search);
  }

  function readLink() {
    let params;
    try {
      params = new URLSearchParams(location.hash.slice(1));
    } catch (e) {
      return;
    }
    const q = params.get("q");
    if (q !== null) $("line").value = q.slice(0, kMaxLine + 1);
    const m = params.get("m");
    if (kMedia.includes(m)) $("medium").value = m;
    const lang = params.get("lang");
    if (lang && kLanguages.some(([code]) => code === lang)) setLanguage(lang);
  }

  // ---- History in this browser's storage ----------------------------------
  function readHistory() {
    try {
      const list = JSON.parse(localStorage.getItem(kHistoryKey) || "[]");
      return Array.isArray(list)
        ? list.filter((e) => e && typeof e.q === "string" && kMedia.includes(e.m)).slice(0, kHistorySize)
        : [];
    } catch (e) {
      return [];
    }
  }

  function remember(line, m) {
    const list = readHistory().filter((e) => !(e.q === line && e.m === m));
    list.unshift({ q: line, m });
    try {
      localStorage.setItem(kHistoryKey, JSON.stringify(list.slice(0, kHistorySize)));
    } catch (e) {
      // Storage full or refused: the history is only a convenience.
    }
    drawHistory();
  }

  function drawHistory() {
    const list = $("history");
    clear(list);
    const entries = readHistory();
    $("history-box").hidden = entries.length === 0;
    for (const entry of entries) {
      const item = element("li");
      const button = element("button", entry.q, "formula");
      button.type = "button";
      button.dir = "ltr";
      if (entry.m !== "neutral") button.appendChild(element("span", " (" + t(entry.m + " solution") + ")", "medium"));
      button.addEventListener("click", () => {
        $("line").value = entry.q;
        $("medium").value = entry.m;
        run(true);
        $("line").focus();
      });
      item.appendChild(button);
      list.appendChild(item);
    }
  }

  // ---- The worksheet ---------------------------------------------------------
  const kSeedBadStatus = 64;
  const sheet = { exercise: "", key: "" };

  // Each document in its own frame, from its text (srcdoc): the frame runs
  // no script, and nothing of it enters the page's own markup.
  function makeWorksheet() {
    if (!core) {
      $("sheet-status").textContent = t("Loading…");
      ready.then(makeWorksheet, () => {});
      return;
    }
    const seedText = $("sheet-seed").value.trim();
    let made;
    try {
      made = worksheetOf($("sheet-lines").value, $("sheet-title").value, seedText === "" ? null : seedText);
    } catch (e) {
      made = { status: -1, exercise: "", key: "", report: "" };
    }
    $("sheet-status").className = "";
    if (made.status === kSeedBadStatus) {
      $("sheet-status").textContent = t("The seed must be a whole number from 0 to 18446744073709551615.");
      $("sheet-status").className = "error";
      return;
    }
    if (!made.exercise) {
      $("sheet-status").textContent = t("The worksheet could not be made.");
      $("sheet-status").className = "error";
      return;
    }
    sheet.exercise = made.exercise;
    sheet.key = made.key;
    // The core writes an item as <li>; every text of the lines in it is escaped.
    const items = made.exercise.split("<li>").length - 1;
    $("sheet-status").textContent =
      items > 0 ? t("Reactions in the worksheet: %1", items) : t("No reaction could be balanced.");
    $("sheet-status").className = items > 0 ? "balanced" : "none";
    $("sheet-report").textContent = made.report;
    $("sheet-left-out").hidden = made.report === "";
    $("sheet-exercise").srcdoc = made.exercise;
    $("sheet-key").srcdoc = made.key;
    $("sheet-documents").hidden = false;
  }

  function printFrame(id) {
    const frame = $(id);
    frame.contentWindow.focus();
    frame.contentWindow.print();
  }

  // The document as a file, named as molvane-balance names it.
  function saveDocument(text, name) {
    const url = URL.createObjectURL(new Blob([text], { type: "text/html;charset=utf-8" }));
    const link = element("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // ---- Copying ---------------------------------------------------------------
  async function copy(text, what) {
    try {
      await navigator.clipboard.writeText(text);
      $("copied").textContent = t("Copied: %1", what);
    } catch (e) {
      $("copied").textContent = t("Copying is not allowed here.");
    }
  }

  // ---- Language --------------------------------------------------------------
  function setLanguage(code) {
    language = words[code] || code === "en" ? code : "en";
    document.documentElement.lang = language.replace("_", "-");
    document.documentElement.dir = kRightToLeft.has(language) ? "rtl" : "ltr";
    $("language").value = language;
    for (const node of document.querySelectorAll("[data-word]")) node.textContent = t(node.dataset.word);
    document.title = t("Molvane: balancing chemical equations");
  }

  function browserLanguage() {
    for (const wanted of navigator.languages || [navigator.language || "en"]) {
      const code = wanted.replace("-", "_");
      const exact = kLanguages.find(([c]) => c.toLowerCase() === code.toLowerCase());
      if (exact) return exact[0];
      const base = kLanguages.find(([c]) => c.split("_")[0] === code.split("_")[0].toLowerCase());
      if (base) return base[0];
    }
    return "en";
  }

  // ---- Start -------------------------------------------------------------------
  function start() {
    for (const [code, name] of kLanguages) {
      const option = element("option", name);
      option.value = code;
      option.lang = code.replace("_", "-");
      $("language").appendChild(option);
    }
    setLanguage(browserLanguage());
    readLink();
    drawHistory();
    $("request").addEventListener("submit", (e) => {
      e.preventDefault();
      run(true);
    });
    $("line").addEventListener("input", schedule);
    $("medium").addEventListener("change", () => run(true));
    $("language").addEventListener("change", () => {
      setLanguage($("language").value);
      run(true);
    });
    window.addEventListener("hashchange", () => {
      readLink();
      run(false);
    });
    for (const button of document.querySelectorAll("#copies [data-format]")) {
      button.addEventListener("click", () =>
        copy(equationsText(lastLine, lastMedium, button.dataset.format), button.textContent));
    }
    $("copy-link").addEventListener("click", () => copy(location.href, t("link")));
    $("print").addEventListener("click", () => window.print());
    (readMethod() === "matrix" ? $("working-matrix") : $("working-algebra")).checked = true;
    for (const radio of document.querySelectorAll("#working-method input")) {
      radio.addEventListener("change", () => {
        try {
          localStorage.setItem(kMethodKey, workingMethod());
        } catch (e) {
          // Storage refused: the choice holds for this visit.
        }
        fillWorking();
      });
    }
    $("working-box").addEventListener("toggle", fillWorking);
    $("clear-history").addEventListener("click", () => {
      try {
        localStorage.removeItem(kHistoryKey);
      } catch (e) {
        // Nothing stored.
      }
      drawHistory();
    });
    $("worksheet").addEventListener("submit", (e) => {
      e.preventDefault();
      makeWorksheet();
    });
    $("sheet-exercise-print").addEventListener("click", () => printFrame("sheet-exercise"));
    $("sheet-key-print").addEventListener("click", () => printFrame("sheet-key"));
    $("sheet-exercise-save").addEventListener("click", () =>
      saveDocument(sheet.exercise, "worksheet-exercise.html"));
    $("sheet-key-save").addEventListener("click", () => saveDocument(sheet.key, "worksheet-key.html"));
    drawEmpty();
    run(true);
    ready.catch(() => setStatus(t("The balancing core could not be loaded."), "error"));
    if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
  }

  start();
})();
