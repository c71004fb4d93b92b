// Times the page's core over the reactions table and the hard set, with the
// calls the page makes, and leaves the figures in window.benchResult.
"use strict";

(async function () {
  const sets = window.MOLVANE_BENCH_SETS;
  const core = await window.MolvaneCore();
  const encoder = new TextEncoder();

  // Each line's UTF-8 kept in the core's memory, so the timing is the core's.
  function place(line) {
    const bytes = encoder.encode(line);
    const pointer = core._malloc(bytes.length + 1);
    core.HEAPU8.set(bytes, pointer);
    core.HEAPU8[pointer + bytes.length] = 0;
    return [pointer, bytes.length];
  }
  const text = place("text");

  // Lowest time per call over `batches` batches of `passes` passes each, in µs.
  function time(lines, passes, batches, call) {
    const placed = lines.map(place);
    let best = Infinity;
    for (let b = 0; b < batches; ++b) {
      const start = performance.now();
      for (let p = 0; p < passes; ++p) for (const [pointer, size] of placed) call(pointer, size);
      best = Math.min(best, (performance.now() - start) / (passes * lines.length));
    }
    for (const [pointer] of placed) core._free(pointer);
    return best * 1000;
  }

  // The equations as text lines, as molvane-balance prints them (the road the
  // native benchmark times), and the JSON object the page draws, both read
  // back into JavaScript strings.
  const lines = (pointer, size) => core.UTF8ToString(core._molvane_equations(0, pointer, size, text[0]));
  const json = (pointer, size) => core.UTF8ToString(core._molvane_balance(0, pointer, size, 0, 0));

  time(sets.reactions, 5, 1, lines);  // warm up the engine's tiers
  const result = {
    reactions: sets.reactions.length,
    reactions_text_us: time(sets.reactions, 10, 12, lines),
    reactions_json_us: time(sets.reactions, 10, 12, json),
    hard_text_us: time([sets.hard], 100, 12, lines),
  };
  const rows = [
    ["reactions table (" + result.reactions + "), equation lines", result.reactions_text_us],
    ["reactions table, the JSON object", result.reactions_json_us],
    ["hard set, equation lines", result.hard_text_us],
  ];
  const body = document.querySelector("#figures tbody");
  for (const [name, value] of rows) {
    const tr = document.createElement("tr");
    for (const cell of [name, value.toFixed(2)]) {
      const td = document.createElement("td");
      td.textContent = cell;
      tr.appendChild(td);
    }
    body.appendChild(tr);
  }
  document.getElementById("state").textContent = "Done.";
  window.benchResult = result;
})().catch((e) => {
  document.getElementById("state").textContent = "Failed: " + e;
  window.benchResult = { error: String(e) };
});
