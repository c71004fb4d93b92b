#!/usr/bin/env python3
"""The page's speed beside the native core's, from one run: the benchmark
page (bench.html) in headless Chromium, then the native benchmark's
matching cases, the wasm's size and the time from a cold load of the page
to its first result.

    page_bench.py SITE_DIR NATIVE_BENCH [CPU]

CPU pins the browser (for the timing, not the cold loads) and the native
benchmark to that one core, as the README's figures are taken.
"""

import functools
import gzip
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_argument("--user-data-dir=" + str(profile))
    options.add_argument("--disable-background-networking")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def page_figures(url):
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            driver.get(url + "bench.html")
            WebDriverWait(driver, 600).until(lambda d: d.execute_script("return window.benchResult"))
            result = driver.execute_script("return window.benchResult")
        finally:
            driver.quit()
    if "error" in result:
        sys.exit("the benchmark page failed: " + result["error"])
    return result


def first_result_ms(url, loads=5):
    """Median over fresh profiles (nothing cached) of the time from the
    navigation's start to the first result drawn."""
    times = []
    for _ in range(loads):
        with tempfile.TemporaryDirectory() as profile:
            driver = browser(profile)
            try:
                driver.get(url + "#q=KMnO4%20%2B%20HCl%20%3D%20KCl%20%2B%20MnCl2%20%2B%20H2O%20%2B%20Cl2")
                WebDriverWait(driver, 60).until(
                    lambda d: d.execute_script("return window.Molvane && window.Molvane.firstResultAt()"))
                times.append(driver.execute_script("return window.Molvane.firstResultAt()"))
            finally:
                driver.quit()
    return statistics.median(times)


def native_figures(bench, cpu):
    command = [str(bench), "--benchmark_filter=BM_ReactionsFileOnePass$|BM_Set/HardTenSpecies11Elements",
               "--benchmark_format=json", "--benchmark_repetitions=3",
               "--benchmark_report_aggregates_only=true"]
    if cpu is not None and shutil.which("taskset"):
        command = ["taskset", "-c", str(cpu)] + command
    report = json.loads(subprocess.run(command, capture_output=True, text=True, check=True).stdout)
    figures = {}
    for run in report["benchmarks"]:
        if run.get("aggregate_name") != "median":
            continue
        if run["run_name"] == "BM_ReactionsFileOnePass":
            figures["reactions_us"] = run["mean_us"]
        elif "HardTenSpecies" in run["run_name"]:
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[run["time_unit"]]
            figures["hard_us"] = run["real_time"] * scale
    return figures


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 64
    site, bench = Path(sys.argv[1]), Path(sys.argv[2])
    cpu = sys.argv[3] if len(sys.argv) > 3 else None
    every_core = os.sched_getaffinity(0)
    handler = functools.partial(Quiet, directory=str(site))
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/" % httpd.server_address[1]
    try:
        if cpu is not None:
            os.sched_setaffinity(0, {int(cpu)})  # Chromium's processes inherit it
        page = page_figures(url)
        os.sched_setaffinity(0, every_core)  # a cold load as a user's browser makes it
        first = first_result_ms(url)
    finally:
        httpd.shutdown()
    native = native_figures(bench, cpu)
    wasm = (site / "molvane-core.wasm").read_bytes()
    script = (site / "molvane-core.js").read_bytes()
    rows = [
        ("reactions table (%d), µs a reaction: page, equation lines" % page["reactions"],
         page["reactions_text_us"], native["reactions_us"]),
        ("reactions table, µs a reaction: page, the JSON object", page["reactions_json_us"], None),
        ("hard ten-species set, µs: page, equation lines", page["hard_text_us"], native["hard_us"]),
    ]
    print("%-60s %9s %9s %7s" % ("case", "page", "native", "ratio"))
    for name, mine, theirs in rows:
        ratio = "%6.2fx" % (mine / theirs) if theirs else ""
        print("%-60s %9.2f %9s %7s" % (name, mine, "%.2f" % theirs if theirs else "", ratio))
    print("wasm: %d bytes raw, %d bytes gzip -9; loader molvane-core.js %d bytes, %d gzip" % (
        len(wasm), len(gzip.compress(wasm, 9)), len(script), len(gzip.compress(script, 9))))
    print("cold load to first result (median of 5 fresh profiles): %.0f ms" % first)
    return 0


if __name__ == "__main__":
    sys.exit(main())
