#!/usr/bin/env python3
"""The web page in headless Chromium, driven through chromium-driver.

    page_test.py GROUP SITE_DIR OUTPUT_DIR

GROUP is one of: page (typing, reasons and hints, the working, copies, the
link, history, bad input), table (the reactions table and the hard set
through the page against molvane-balance --json), offline (the service
worker with the server gone, and file://), languages (German, Arabic right
to left, the language from the browser), layout (320 px, text at 200 %,
keyboard, dark scheme), worksheet (the worksheet maker against
molvane-balance --worksheet). Pictures for people to
look at go to OUTPUT_DIR. MOLVANE_BALANCE names the native tool and
MOLVANE_REACTIONS the reactions table (group table). Exits 77, saying so,
when Chromium, its driver, Selenium or the built site is absent.
"""

import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

SKIPPED = 77
CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"


def skip(why):
    print("skipped: " + why)
    sys.exit(SKIPPED)


try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    skip("python3-selenium is not installed")

GROUP, SITE, OUT = None, None, None
KMNO4 = "KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2"
PROPANE = "C3H8 + O2 = CO2 + H2O"
# The working's section headings for PROPANE: the algebraic method in two
# languages, and the matrix method.
ALGEBRA_HEADINGS = {
    "en": ["The unknowns", "One equation per element", "One coefficient set to 1", "Substitution",
           "The result", "Check"],
    "de": ["Die Unbekannten", "Eine Gleichung je Element", "Ein Koeffizient gleich 1", "Einsetzen",
           "Das Ergebnis", "Probe"]}
MATRIX_HEADINGS = ["Skeleton", "Atom inventory", "One equation per row", "Reduction",
                   "Free variables", "Whole numbers", "Check"]
HARD_SET = [
    "H491O217N395S570P475Na353Fe353", "C282H160O152N237S428P122K270Na756Cl480Fe276",
    "C100H330S212P414Na212Fe212", "C419H294O113N473S113P301Na188Cl188Ca444",
    "N479K316Na459Cl459Ca108", "C407H114O295N166S295P216K443Ca486",
    "C217N387S384K245Na384Fe384", "H411N128K355Na439Cl439Ca156",
    "C192N286S422P380Na920Cl498Fe422", "H328O491N202S491P363K401Na301Cl301Ca248"]


class Server:
    """The site on 127.0.0.1 on a free port, in this process."""

    def __init__(self, root):
        handler = functools.partial(Quiet, directory=str(root))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def browser(width=1200, height=900, profile=None, accept_languages="en-US,en"):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start as root otherwise
    options.add_argument("--window-size=%d,%d" % (width, height))
    options.add_argument("--disable-gpu")
    options.add_argument("--no-first-run")
    options.add_argument("--disable-background-networking")
    options.add_argument("--disable-component-update")
    options.add_argument("--lang=" + accept_languages.split(",")[0])
    options.add_experimental_option("prefs", {"intl.accept_languages": accept_languages})
    if profile:
        options.add_argument("--user-data-dir=" + str(profile))
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)
    driver.set_script_timeout(120)
    return driver


def wait(driver, condition, seconds=30):
    return WebDriverWait(driver, seconds).until(lambda d: condition(d))


def wait_ready(driver):
    driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "window.Molvane.ready.then(() => done(true), (e) => done(String(e)));")


def type_line(driver, text):
    line = driver.find_element(By.ID, "line")
    line.clear()
    line.send_keys(text)


def status(driver):
    return driver.find_element(By.ID, "status").text


def set_value(driver, text, expression="arguments[0]"):
    """Puts text (or what the JavaScript expression gives) into the input line
    as a paste would, past its maxlength too."""
    driver.execute_script(
        "const l = document.getElementById('line'); l.value = " + expression + ";"
        "l.dispatchEvent(new Event('input', {bubbles: true}));", text)


def wait_status(driver, text):
    try:
        wait(driver, lambda d: text in status(d))
    except TimeoutException:
        raise AssertionError("status %r, expected %r" % (status(driver), text))


def equation_lines(driver):
    return [li.get_attribute("aria-label")
            for li in driver.find_elements(By.CSS_SELECTOR, "#equations li")]


def shown_line(driver):
    """The line the page last ran, as its link holds it."""
    return driver.execute_script("return new URLSearchParams(location.hash.slice(1)).get('q')")


def open_working(driver):
    """Opens the working box and waits for its document."""
    box = driver.find_element(By.ID, "working-box")
    if not box.get_attribute("open"):
        box.find_element(By.TAG_NAME, "summary").click()
    wait(driver, lambda d: d.find_elements(By.CSS_SELECTOR, "#working h3"))


def working_headings(driver):
    return [h.text for h in driver.find_elements(By.CSS_SELECTOR, "#working h3")]


def cli(*args):
    tool = os.environ["MOLVANE_BALANCE"]
    return subprocess.run([tool, *args], capture_output=True, text=True, check=False).stdout


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def open(self, fragment=""):
        self.driver.get(self.server.url + fragment)
        wait_ready(self.driver)

    def reload(self):
        self.driver.refresh()
        wait_ready(self.driver)


class Page(PageTest):
    def test_equation_typed_balances_and_is_typeset(self):
        self.open()
        type_line(self.driver, KMNO4)
        wait_status(self.driver, "Balanced")
        self.assertEqual(equation_lines(self.driver),
                         ["2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"])
        shown = self.driver.find_element(By.CSS_SELECTOR, "#equations li")
        self.assertIn("→", shown.text)
        self.assertEqual(len(shown.find_elements(By.TAG_NAME, "sub")), 4)

    def test_forms_students_type(self):
        self.open()
        cases = [("2H2+O2=2H2O", ["2 H2 + O2 = 2 H2O"], "2H2+O2 is read as 2H2 + O2"),
                 ("CuSO₄·5H₂O = CuSO₄ + H₂O", ["CuSO₄·5H₂O = CuSO₄ + 5 H₂O"], None),
                 ("H2 O2 H2O", ["2 H2 + O2 = 2 H2O"], None)]
        for line, equations, note in cases:
            with self.subTest(line=line):
                type_line(self.driver, line)
                wait(self.driver, lambda d, e=equations: equation_lines(d) == e)
                notes = self.driver.find_element(By.ID, "notes").text
                if note:
                    self.assertIn(note, notes)
                else:
                    self.assertEqual(notes, "")

    def test_reasons_and_hints_at_their_formula(self):
        self.open()
        type_line(self.driver, "h2o O2 H2O2")
        wait_status(self.driver, "not accepted")
        rejected = self.driver.find_elements(By.CSS_SELECTOR, "#species li.rejected")
        self.assertEqual(len(rejected), 1)
        self.assertEqual(rejected[0].find_element(By.CLASS_NAME, "formula").text, "h2o")
        self.assertEqual(rejected[0].find_element(By.CLASS_NAME, "hint").text, "did you mean H2O?")
        self.assertEqual(rejected[0].find_element(By.CLASS_NAME, "reason").text,
                         "No elements are detected in this species.")
        type_line(self.driver, "Fe3+ Fe+2")
        wait(self.driver, lambda d: "Fe+3" in d.find_element(By.ID, "notes").text)

    def test_working_opens_with_its_tables(self):
        self.open()
        self.driver.execute_script("localStorage.removeItem('molvane.working-method')")
        self.reload()
        type_line(self.driver, PROPANE)
        wait_status(self.driver, "Balanced")
        self.assertEqual(self.driver.find_element(By.ID, "working").text, "")  # not computed closed
        open_working(self.driver)
        self.assertTrue(self.driver.find_element(By.ID, "working-algebra").is_selected())
        self.assertEqual(working_headings(self.driver), ALGEBRA_HEADINGS["en"])
        working = self.driver.find_element(By.ID, "working")
        self.assertIn("a C3H8 + b O2 → c CO2 + d H2O", working.text)
        self.assertTrue(working.find_elements(By.CSS_SELECTOR, "var"))  # the letters
        # Another line with the box open is worked at once.
        type_line(self.driver, KMNO4)
        wait(self.driver, lambda d: "a KMnO4" in d.find_element(By.ID, "working").text)
        analysis = self.driver.find_element(By.ID, "analysis-box")
        analysis.find_element(By.TAG_NAME, "summary").click()
        first = analysis.find_element(By.CSS_SELECTOR, "tbody tr").text
        self.assertIn("KMnO4", first)
        self.assertIn("158.03", first)

    def test_matrix_method_chosen_and_remembered(self):
        self.open()
        type_line(self.driver, PROPANE)
        wait_status(self.driver, "Balanced")
        open_working(self.driver)
        self.driver.find_element(By.ID, "working-matrix").click()
        wait(self.driver, lambda d: working_headings(d) == MATRIX_HEADINGS)
        working = self.driver.find_element(By.ID, "working")
        self.assertIn("C3H8", working.find_element(By.TAG_NAME, "table").text)
        self.assertTrue(working.find_elements(By.CSS_SELECTOR, "table b"))  # the pivots
        self.reload()
        wait_status(self.driver, "Balanced")
        self.assertTrue(self.driver.find_element(By.ID, "working-matrix").is_selected())
        open_working(self.driver)
        self.assertEqual(working_headings(self.driver), MATRIX_HEADINGS)
        self.driver.find_element(By.ID, "working-algebra").click()
        wait(self.driver, lambda d: working_headings(d) == ALGEBRA_HEADINGS["en"])
        self.assertEqual(self.driver.execute_script(
            "return localStorage.getItem('molvane.working-method')"), "algebra")

    def test_working_keeps_only_its_own_markup(self):
        self.open()
        type_line(self.driver, "<b>H2</b> O2 H2O")
        wait_status(self.driver, "is not read as an arrow")
        # A line the core cannot read has no working: nothing of it is drawn.
        self.assertFalse(self.driver.find_element(By.ID, "working-box").is_displayed())
        self.assertEqual(self.driver.execute_script("return window.Molvane.working(arguments[0])",
                                                    "<b>H2</b> O2 H2O"), "")
        # Whatever the HTML holds, only the working's elements and dir come back.
        cases = [
            ('<h3>Check</h3><p><span dir="ltr">H<sub>2</sub></span></p>',
             '<h3>Check</h3><p><span dir="ltr">H<sub>2</sub></span></p>'),
            ('<table dir="ltr" border="1"><tr><th>C:</th><td align="right"><b>1</b></td></tr></table>',
             '<div class="scroll"><table dir="ltr"><tbody><tr><th>C:</th><td><b>1</b></td></tr>'
             '</tbody></table></div>'),
            ('<p style="color:red" onclick="window.ran=1" class="x">a</p>', "<p>a</p>"),
            ('<img src=x onerror="window.ran=2"><script>window.ran=3</script>&lt;b&gt;', "&lt;b&gt;"),
            ('<a href="javascript:window.ran=4">link</a><span dir="x">d</span>', "link<span>d</span>"),
            ('<svg><foreignObject><p>o</p></foreignObject></svg><template><p>t</p></template>', "")]
        for given, rebuilt in cases:
            with self.subTest(given=given):
                self.assertEqual(self.driver.execute_script(
                    "return window.Molvane.rebuiltWorking(arguments[0])", given), rebuilt)
        self.assertIsNone(self.driver.execute_script("return window.ran"))

    def test_no_equation_offers_the_medium_that_works(self):
        self.open()
        type_line(self.driver, "CO CO2")
        wait_status(self.driver, "No balanced equation")
        self.assertEqual(self.driver.find_element(By.ID, "media").text,
                         "Only the zero solution balances every row.")
        # Neutral, O is in MnO4- alone; the working names the medium that works.
        type_line(self.driver, "Fe+2 MnO4- Mn+2 Fe+3")
        wait_status(self.driver, "not accepted")
        button = self.driver.find_element(By.CSS_SELECTOR, "#media button")
        self.assertEqual(button.text, "Balance in acidic solution")
        button.click()
        wait_status(self.driver, "Balanced")
        self.assertEqual(self.driver.find_element(By.ID, "medium").get_attribute("value"), "acidic")
        self.assertEqual(equation_lines(self.driver),
                         ["8 H+ + 5 Fe+2 + MnO4- = 4 H2O + Mn+2 + 5 Fe+3"])

    def test_copies_in_every_form(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open()
        type_line(self.driver, "H2 O2 H2O")
        wait_status(self.driver, "Balanced")
        expected = {"text": "2 H2 + O2 = 2 H2O", "html": "2 H<sub>2</sub> + O<sub>2</sub>",
                    "latex": r"\ce{2 H2 + O2 -> 2 H2O}", "mathml": "<math"}
        for form, start in expected.items():
            with self.subTest(form=form):
                self.driver.find_element(By.CSS_SELECTOR, "#copies [data-format=%s]" % form).click()
                wait(self.driver, lambda d: "Copied" in d.find_element(By.ID, "copied").text)
                copied = self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "navigator.clipboard.readText().then(done, (e) => done('refused: ' + e));")
                self.assertTrue(copied.startswith(start), copied)
                self.driver.execute_script("document.getElementById('copied').textContent = ''")

    def test_link_reproduces_the_result(self):
        self.open()
        type_line(self.driver, "Fe+2 MnO4- Mn+2 Fe+3")
        self.driver.find_element(By.ID, "medium").send_keys("acidic")
        wait_status(self.driver, "Balanced")
        link = self.driver.current_url
        self.assertIn("#", link)
        self.driver.get("about:blank")
        self.driver.get(link)
        wait_ready(self.driver)
        wait_status(self.driver, "Balanced")
        self.assertEqual(self.driver.find_element(By.ID, "line").get_attribute("value"),
                         "Fe+2 MnO4- Mn+2 Fe+3")
        self.assertEqual(equation_lines(self.driver),
                         ["8 H+ + 5 Fe+2 + MnO4- = 4 H2O + Mn+2 + 5 Fe+3"])

    def test_history_survives_a_reload(self):
        self.open()
        self.driver.execute_script("localStorage.clear()")
        type_line(self.driver, "CH4 O2 CO2 H2O")
        wait_status(self.driver, "Balanced")
        wait(self.driver, lambda d: d.execute_script("return localStorage.getItem('molvane.history')"))
        self.open()
        entries = self.driver.find_elements(By.CSS_SELECTOR, "#history button")
        self.assertEqual([e.text for e in entries], ["CH4 O2 CO2 H2O"])
        entries[0].click()
        wait_status(self.driver, "Balanced")
        self.assertEqual(equation_lines(self.driver), ["CH4 + 2 O2 = CO2 + 2 H2O"])

    def test_bad_input_is_text_and_a_clear_message(self):
        markup = "<img src=x onerror=\"window.ran=1\"><script>window.ran=2</script>"
        self.open("#q=" + markup.replace("#", "%23") + "%20O2&m=%3Cb%3E")
        wait(self.driver, lambda d: d.find_element(By.ID, "status").get_attribute("class") == "error")
        self.assertEqual(status(self.driver), "the equation has more than one arrow")
        self.assertEqual(self.driver.find_element(By.ID, "medium").get_attribute("value"), "neutral")
        type_line(self.driver, "<b>H2</b> <i>O2</i> H2O")
        # Its ">" is taken for an arrow: the message, never the markup.
        wait(self.driver, lambda d: "is not read as an arrow" in status(d))
        cases = [("x" * (1 << 20), "too long", None),  # a megabyte pasted
                 ("H2 \x00 O2", "not accepted", None),
                 ("= = =", "arrow", None)]
        # A broken surrogate pair, as a paste of bytes that are not UTF-8 leaves.
        broken = "arguments[0] + String.fromCharCode(0xD800) + ' O2 H2O'"
        for text, message, expression in cases + [("H2", "not accepted", broken)]:
            with self.subTest(text=text[:20]):
                set_value(self.driver, text, expression if expression else "arguments[0]")
                wait(self.driver, lambda d, m=message: m in status(d) or m in d.find_element(By.ID, "species").text)
                self.assertLess(len(self.driver.current_url), 1000)  # never a megabyte link
        self.assertIsNone(self.driver.execute_script("return window.ran"))
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "main img, main script, main b, main i"), [])
        # Nothing was fetched from anywhere but the page's own origin.
        origins = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => new URL(e.name).origin)")
        self.assertEqual(set(origins) - {self.server.url.rstrip("/")}, set())


class Table(PageTest):
    def test_reactions_table_equals_the_command_line(self):
        rows = Path(os.environ["MOLVANE_REACTIONS"]).read_text(encoding="utf-8").splitlines()[1:]
        sets = [row.split("\t")[2] for row in rows if row.strip()]
        self.assertGreater(len(sets), 400)
        self.open()
        for flags in ([], ["--analysis", "--steps"]):
            with self.subTest(flags=flags):
                expected = [cli("--json", *flags, *line.split()).rstrip("\n") for line in sets]
                got = self.driver.execute_script(
                    "const options = {analysis: arguments[1], steps: arguments[1]};"
                    "return arguments[0].map((line) => window.Molvane.balance(line, 'neutral', options));",
                    sets, bool(flags))
                for line, want, have in zip(sets, expected, got):
                    self.assertEqual(have, want, line)
        # A sample typed into the input line shows the command line's equations.
        for line in sets[::41]:
            with self.subTest(line=line):
                want = [e for e in cli(*line.split()).splitlines()
                        if e != "No balanced equation exists for the given set of compounds."]
                type_line(self.driver, line)
                wait(self.driver, lambda d, w=want, q=line: shown_line(d) == q and equation_lines(d) == w)

    def test_hard_set_balances_in_the_page(self):
        # The engine starts it in machine words, overflows, throws and catches
        # and goes on wider: exceptions work in this build.
        self.open()
        line = " ".join(HARD_SET)
        set_value(self.driver, line)
        wait_status(self.driver, "Balanced")
        self.assertEqual(equation_lines(self.driver), cli(*HARD_SET).splitlines())
        got = self.driver.execute_script("return window.Molvane.balance(arguments[0])", line)
        self.assertEqual(got, cli("--json", *HARD_SET).rstrip("\n"))
        for medium in ("acidic", "basic"):
            got = self.driver.execute_script(
                "return window.Molvane.balance(arguments[0], arguments[1], {analysis: true, steps: true})",
                "MnO4- Fe+2 Mn+2 Fe+3", medium)
            self.assertEqual(got, cli("--json", "--" + medium, "--analysis", "--steps",
                                      "MnO4-", "Fe+2", "Mn+2", "Fe+3").rstrip("\n"))


class Offline(unittest.TestCase):
    def test_opens_with_the_server_gone_after_one_visit(self):
        server = Server(SITE)
        driver = browser(profile=Path(OUT) / "offline-profile")
        try:
            driver.get(server.url)
            driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "navigator.serviceWorker.ready.then(() => done(true));")
            driver.get(server.url)  # now under the worker's control
            wait(driver, lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
            server.stop()
            driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                          upload_throughput=0)
            driver.get(server.url + "#q=H2%20O2%20H2O")
            wait_ready(driver)
            wait_status(driver, "Balanced")
            type_line(driver, KMNO4)
            wait(driver, lambda d: equation_lines(d) ==
                 ["2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"])
        finally:
            driver.quit()

    def test_opens_from_a_file(self):
        driver = browser()
        try:
            driver.get((Path(SITE) / "index.html").resolve().as_uri())
            wait_ready(driver)
            type_line(driver, KMNO4)
            wait_status(driver, "Balanced")
            type_line(driver, "h2o O2 H2O2")
            wait(driver, lambda d: "did you mean H2O?" in d.find_element(By.ID, "species").text)
        finally:
            driver.quit()


class Languages(PageTest):
    def choose(self, name):
        self.driver.find_element(By.ID, "language").send_keys(name)
        wait(self.driver, lambda d: d.find_element(By.ID, "language").get_attribute("value") != "en")

    def test_german(self):
        self.open("#q=h2o%20O2%20H2O2")
        self.choose("Deutsch")
        wait(self.driver, lambda d: d.find_element(By.ID, "result-heading").text == "Ergebnis")
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "de")
        self.assertEqual(status(self.driver), "Ein Teilchen wurde nicht angenommen.")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#species .reason").text,
                         "In diesem Teilchen wurde kein Element erkannt.")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#species .hint").text,
                         "Meinten Sie H2O?")
        type_line(self.driver, "Fe3+ Fe+2 Fe")
        wait(self.driver, lambda d: d.find_element(By.ID, "notes").text ==
             "Fe3+ wird als Fe₃ mit der Ladung +1 gelesen; für das Ion schreiben Sie Fe+3 oder Fe³⁺")
        self.assertIn("lang=de", self.driver.current_url)
        type_line(self.driver, KMNO4)
        # The status already says balanced for the line before: wait for this one's equation.
        wait(self.driver, lambda d: any("KMnO4" in line for line in equation_lines(d)))
        wait_status(self.driver, "Ausgeglichen.")
        self.driver.find_element(By.CSS_SELECTOR, "#working-box summary").click()
        # The analysis names the elements in German.
        names = self.driver.execute_script(
            "return [...document.querySelectorAll('#analysis tbody tr')]"
            ".map((tr) => tr.cells[5].textContent)")
        self.assertIn("Mangan", names)
        self.assertIn("Wasserstoff", names)
        self.assertNotIn("Hydrogen", names)
        self.driver.save_screenshot(str(OUT / "de.png"))

    def test_arabic_right_to_left_with_equations_left_to_right(self):
        self.open("#q=" + KMNO4.replace(" ", "%20").replace("+", "%2B"))
        self.choose("العربية")
        wait(self.driver, lambda d: d.execute_script("return document.documentElement.dir") == "rtl")
        wait_status(self.driver, "موزونة.")
        direction = "return getComputedStyle(arguments[0]).direction"
        for selector in ("#equations li", "#line"):
            node = self.driver.find_element(By.CSS_SELECTOR, selector)
            self.assertEqual(self.driver.execute_script(direction, node), "ltr", selector)
        self.assertEqual(self.driver.execute_script(direction, self.driver.find_element(By.TAG_NAME, "main")), "rtl")
        open_working(self.driver)
        self.assertNotEqual(working_headings(self.driver)[0], "The unknowns")
        # Every letter, formula and table of the working reads left to right.
        directions = self.driver.execute_script(
            "return [...document.querySelectorAll('#working var, #working sub, #working table')]"
            ".map((e) => getComputedStyle(e).direction)")
        self.assertGreater(len(directions), 10)
        self.assertEqual(set(directions), {"ltr"})
        self.assertEqual(self.driver.execute_script(
            direction, self.driver.find_element(By.CSS_SELECTOR, "#working h3")), "rtl")
        self.driver.save_screenshot(str(OUT / "ar.png"))

    def test_working_in_the_pages_language(self):
        cases = [("en", "Algebraic method", "Matrix method"),
                 ("de", "Koeffizientenvergleich", "Matrixverfahren")]
        for language, algebra, matrix in cases:
            with self.subTest(language=language):
                self.open("#q=" + PROPANE.replace(" ", "%20").replace("+", "%2B") + "&lang=" + language)
                self.driver.execute_script("localStorage.removeItem('molvane.working-method')")
                self.reload()
                wait(self.driver, lambda d: not d.find_element(By.ID, "working-box").get_attribute("hidden"))
                open_working(self.driver)
                self.assertEqual(working_headings(self.driver), ALGEBRA_HEADINGS[language])
                labels = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, "#working-method label")]
                self.assertEqual(labels, [algebra, matrix])

    def test_language_from_the_browser(self):
        driver = browser(accept_languages="pt-BR,pt")
        try:
            driver.get(self.server.url)
            wait_ready(driver)
            self.assertEqual(driver.find_element(By.ID, "language").get_attribute("value"), "pt_BR")
            self.assertEqual(driver.find_element(By.ID, "result-heading").text, "Resultado")
        finally:
            driver.quit()


class Layout(PageTest):
    def full_page(self, name, width):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 800, "deviceScaleFactor": 1, "mobile": width < 500})
        height = self.driver.execute_script("return document.documentElement.scrollHeight")
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 500})
        self.driver.save_screenshot(str(OUT / name))
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def overflow(self):
        return self.driver.execute_script(
            "return document.documentElement.scrollWidth - document.documentElement.clientWidth")

    def open_everything(self, line):
        self.open("#q=" + line.replace(" ", "%20").replace("+", "%2B"))
        wait_status(self.driver, "Balanced")
        for box in ("#working-box", "#analysis-box"):
            self.driver.execute_script("document.querySelector(arguments[0]).open = true", box)
        wait(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, "#working h3"))

    def test_320_pixels_without_sideways_scrolling(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 320, "height": 640, "deviceScaleFactor": 1, "mobile": True})
        self.open_everything(KMNO4)
        # Either method, its wide tables scrolling in their own box; text at
        # twice the size loses nothing either.
        for method in ("working-matrix", "working-algebra"):
            self.driver.find_element(By.ID, method).click()
            wait(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, "#working h3"))
            for size in ("", "200%"):
                self.driver.execute_script("document.documentElement.style.fontSize = arguments[0]", size)
                self.assertLessEqual(self.overflow(), 0, (method, size))
        self.driver.execute_script("document.documentElement.style.fontSize = ''")
        self.driver.find_element(By.ID, "working-matrix").click()
        wait(self.driver, lambda d: "Reduction" in working_headings(d))
        self.full_page("320-matrix.png", 320)
        self.driver.find_element(By.ID, "working-algebra").click()
        wait(self.driver, lambda d: "Substitution" in working_headings(d))
        self.full_page("320.png", 320)
        self.open_everything(KMNO4)
        self.full_page("desktop.png", 1280)

    def test_dark_scheme(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        self.open_everything(KMNO4)
        background = self.driver.execute_script("return getComputedStyle(document.body).backgroundColor")
        self.assertEqual(background, "rgb(20, 24, 28)")
        self.full_page("dark.png", 800)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_keyboard_reaches_every_control(self):
        self.open()
        self.driver.execute_script("localStorage.clear()")
        self.open()
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.click()
        line = self.driver.find_element(By.ID, "line")
        line.send_keys("H2 O2 H2O")
        wait_status(self.driver, "Balanced")
        self.assertEqual(self.driver.find_element(By.ID, "status").get_attribute("aria-live"), "polite")
        wait(self.driver, lambda d: d.find_elements(By.CSS_SELECTOR, "#history button"))
        self.driver.execute_script("document.activeElement.blur(); window.scrollTo(0, 0)")
        reached = []
        for _ in range(40):
            webdriver.ActionChains(self.driver).send_keys(Keys.TAB).perform()
            reached.append(self.driver.execute_script(
                "const e = document.activeElement;"
                "return e.id || e.dataset.format || (e.tagName === 'SUMMARY' ? e.parentNode.id : e.textContent)"))
        controls = ["language", "line", "medium", "text", "html", "latex", "mathml", "copy-link",
                    "print", "working-box", "analysis-box", "H2 O2 H2O", "clear-history"]
        for control in controls:
            self.assertIn(control, reached)
        # Opening the working from the keyboard.
        while self.driver.execute_script("return document.activeElement.parentNode.id") != "working-box":
            webdriver.ActionChains(self.driver).send_keys(Keys.TAB).perform()
        webdriver.ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertTrue(self.driver.execute_script("return document.getElementById('working-box').open"))
        # The method next on the path, the arrow keys choosing it.
        webdriver.ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "working-algebra")
        webdriver.ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        wait(self.driver, lambda d: "Reduction" in working_headings(d))
        self.assertTrue(self.driver.find_element(By.ID, "working-matrix").is_selected())


# A small batch: sets in both forms, a medium, a comment, a line with no
# equation and a rejected one.
SHEET_LINES = "\n".join([
    "H2 + O2 = H2O", "# not a set", "Fe O2 Fe2O3", "--acidic MnO4- Fe+2 Mn+2 Fe+3",
    "CO CO2", "h2o O2 H2O2", "", "CH4 O2 CO2 H2O", "C3H8 + O2 -> CO2 + H2O"]) + "\n"


def cli_worksheet(lines, title, seed=None):
    """What molvane-balance --worksheet writes for the lines: the exercise,
    the key and its standard error."""
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "sets.txt").write_text(lines, encoding="utf-8")
        args = [os.environ["MOLVANE_BALANCE"], "--worksheet", "sets.txt", "--title", title]
        if seed is not None:
            args += ["--shuffle", seed]
        run = subprocess.run(args, cwd=folder, capture_output=True, check=False)
        read = lambda name: (Path(folder) / name).read_text(encoding="utf-8")
        return read("worksheet-exercise.html"), read("worksheet-key.html"), run.stderr.decode()


class Worksheet(PageTest):
    def make(self, lines, title, seed=""):
        d = self.driver
        d.execute_script("document.getElementById('sheet-lines').value = arguments[0]", lines)
        for field, value in (("sheet-title", title), ("sheet-seed", seed)):
            d.find_element(By.ID, field).clear()
            if value:
                d.find_element(By.ID, field).send_keys(value)
        d.execute_script("document.getElementById('sheet-status').textContent = ''")
        d.find_element(By.ID, "sheet-make").click()
        wait(d, lambda d: d.find_element(By.ID, "sheet-status").text != "")

    def frame_document(self, which):
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).contentDocument", which)

    def test_documents_equal_the_command_line(self):
        self.open()
        for seed in (None, "7", "18446744073709551615"):
            with self.subTest(seed=seed):
                exercise, key, stderr = cli_worksheet(SHEET_LINES, "Week 3", seed)
                got = self.driver.execute_script(
                    "return window.Molvane.worksheet(arguments[0], 'Week 3', arguments[1])",
                    SHEET_LINES, seed)
                self.assertEqual(got["status"], 2)
                self.assertEqual(got["exercise"], exercise)
                self.assertEqual(got["key"], key)
                self.assertEqual(got["report"], stderr)
        # Shuffled, the items come in another order than the lines'.
        self.assertNotEqual(cli_worksheet(SHEET_LINES, "T", "7")[0], cli_worksheet(SHEET_LINES, "T")[0])
        # The whole reactions table shuffled: its spool is far past a stream's buffer.
        rows = Path(os.environ["MOLVANE_REACTIONS"]).read_text(encoding="utf-8").splitlines()[1:]
        table = "".join(row.split("\t")[2] + "\n" for row in rows if row.strip())
        exercise, key, stderr = cli_worksheet(table, "Reactions", "42")
        got = self.driver.execute_script(
            "return window.Molvane.worksheet(arguments[0], 'Reactions', '42')", table)
        self.assertEqual([got["exercise"], got["key"], got["report"]], [exercise, key, stderr])
        self.assertGreater(len(exercise), 100000)

    def test_form_shows_both_documents_and_the_lines_left_out(self):
        self.open()
        exercise, key, stderr = cli_worksheet(SHEET_LINES, "Week 3", "7")
        self.make(SHEET_LINES, "Week 3", "7")
        self.assertEqual(self.driver.find_element(By.ID, "sheet-status").text, "Reactions in the worksheet: 5")
        for which, document in (("sheet-exercise", exercise), ("sheet-key", key)):
            frame = self.driver.find_element(By.ID, which)
            self.assertEqual(frame.get_attribute("srcdoc"), document)
            self.assertIn("allow-same-origin", frame.get_attribute("sandbox"))
            self.assertNotIn("allow-scripts", frame.get_attribute("sandbox"))
            # Its own style applies under the page's policy (the style's hash).
            wait(self.driver, lambda d, w=which: d.execute_script(
                "const doc = document.getElementById(arguments[0]).contentDocument;"
                "return doc.readyState === 'complete' && doc.querySelectorAll('li').length === 5", w))
            style = self.driver.execute_script(
                "const doc = document.getElementById(arguments[0]).contentDocument;"
                "return getComputedStyle(doc.querySelector('li')).marginTop", which)
            self.assertNotEqual(style, "0px")
        report = self.driver.find_element(By.ID, "sheet-report")
        self.assertTrue(report.is_displayed())
        self.assertEqual(report.text, stderr.rstrip("\n"))
        self.assertIn("line 6: ", report.text)  # h2o is rejected
        self.assertIn("line 5: ", report.text)  # CO CO2 has no equation
        # Every line balanced: nothing left out is shown.
        self.make("H2 O2 H2O\n", "Week 3")
        self.assertFalse(self.driver.find_element(By.ID, "sheet-left-out").is_displayed())
        self.make("CO CO2\n", "Week 3")
        self.assertEqual(self.driver.find_element(By.ID, "sheet-status").text, "No reaction could be balanced.")

    def test_title_markup_stays_text(self):
        self.open()
        title = "</title><script>window.ran=1</script><b>bold</b> & <img src=x onerror=window.ran=2>"
        exercise, key, _ = cli_worksheet("H2 O2 H2O\n", title)
        self.make("H2 O2 H2O\n", title)
        self.assertEqual(self.driver.find_element(By.ID, "sheet-exercise").get_attribute("srcdoc"), exercise)
        self.assertEqual(self.driver.find_element(By.ID, "sheet-key").get_attribute("srcdoc"), key)
        wait(self.driver, lambda d: d.execute_script(
            "return document.getElementById('sheet-exercise').contentDocument.title") == title)
        frame = self.driver.execute_script(
            "const doc = document.getElementById('sheet-exercise').contentDocument;"
            "return [doc.querySelector('h1').textContent, doc.querySelectorAll('script, b, img').length]")
        self.assertEqual(frame, [title, 0])
        self.assertIsNone(self.driver.execute_script("return window.ran"))
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "main script, main b, main img"), [])

    def test_seed_not_a_whole_number(self):
        self.open()
        for seed in ("-1", "7x", "18446744073709551616"):
            with self.subTest(seed=seed):
                self.make("H2 O2 H2O\n", "T", seed)
                self.assertIn("whole number", self.driver.find_element(By.ID, "sheet-status").text)
                self.assertEqual(self.driver.find_element(By.ID, "sheet-status").get_attribute("class"), "error")

    def test_320_pixels_and_the_keyboard(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 320, "height": 640, "deviceScaleFactor": 1, "mobile": True})
        try:
            self.open()
            lines = self.driver.find_element(By.ID, "sheet-lines")
            lines.click()
            lines.send_keys("H2 O2 H2O" + Keys.ENTER + "Fe O2 Fe2O3")
            reached = []
            for _ in range(3):
                webdriver.ActionChains(self.driver).send_keys(Keys.TAB).perform()
                reached.append(self.driver.execute_script("return document.activeElement.id"))
            self.assertEqual(reached, ["sheet-title", "sheet-seed", "sheet-make"])
            webdriver.ActionChains(self.driver).send_keys(Keys.ENTER).perform()
            wait(self.driver, lambda d: d.find_element(By.ID, "sheet-status").text ==
                 "Reactions in the worksheet: 2")
            for field in ("sheet-lines", "sheet-title", "sheet-seed"):
                label = self.driver.find_elements(By.CSS_SELECTOR, "label[for=%s]" % field)
                self.assertEqual(len(label), 1, field)
            overflow = self.driver.execute_script(
                "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
            self.assertLessEqual(overflow, 0)
            self.driver.save_screenshot(str(OUT / "worksheet-320.png"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def main():
    global GROUP, SITE, OUT
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 64
    GROUP, SITE, OUT = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    for program in (CHROMIUM, DRIVER):
        if not os.access(program, os.X_OK):
            skip(program + " is not installed")
    if not (SITE / "molvane-core.wasm").is_file():
        skip("the web page is not built (emscripten is not installed)")
    shutil.rmtree(OUT, ignore_errors=True)
    OUT.mkdir(parents=True)
    groups = {"page": Page, "table": Table, "offline": Offline, "languages": Languages,
              "layout": Layout, "worksheet": Worksheet}
    if GROUP not in groups:
        print("unknown group " + GROUP, file=sys.stderr)
        return 64
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(groups[GROUP])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
