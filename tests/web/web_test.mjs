// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in one engine (engines.mjs: chromium, firefox or
// webkit), the same tests in each: the page loads from file:// with no
// error and no request, draws the desktop's exact drawing calls for seeded
// addresses and run codes (made a step at a time), keeps its boxes and
// presets in step, hands a press's pages to print, shows a long run's
// progress and stops it at 中止, opens its menu on a right click and a long
// press, answers a bad address or code in Japanese, shows four digits in its
// boxes, and at iPad sizes fills the screen without scrolling with every
// control a finger's size. Printing itself is print_test.mjs's.
// Usage: node web_test.mjs ENGINE HISSAN_HTML HISSAN_BINARY WORK_FOLDER
// Exit 77 when the engine cannot start. With HISSAN_WEB_SHOTS=FOLDER, also
// writes screenshots of the page at a desktop's and an iPad's sizes there.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { launch } from './engines.mjs';

const [engine, html, hissan, work] = process.argv.slice(2);
const PAGES = { A4: '4758x6817', B5: '4100x5875', B4: '5875x8400', A3: '6817x9725', Letter: '4900x6400' };
const TABLETS = [[1180, 820], [820, 1180]];
const TOUCH_PX = 44;
let failures = 0;
let passed = 0;
const check = (ok, what, detail = '') => {
  if (ok) { passed++; return; }
  failures++;
  console.log(`FAIL [${engine}]: ${what}${detail ? ': ' + detail : ''}`);
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page as shipped, and a copy that records, before any of the page's
// own scripts runs, what went wrong (console errors, exceptions, refused
// requests: WebKitWebDriver reports none of these), stands in for the print
// dialog (window.printed counts the calls) and asks for the runs' traces
// (window.hissanTraceRuns; ?trace=0 leaves them off).
const PROBE = `<script>
window.hissanProbe = { errors: [], refused: [] };
window.hissanTraceRuns = !/[?&]trace=0/.test(location.search);
window.printed = 0;
window.print = () => { window.printed++; };
{ const error = console.error.bind(console);
  console.error = (...a) => { hissanProbe.errors.push(a.map(String).join(' ')); error(...a); }; }
addEventListener('error', (e) => hissanProbe.errors.push(String(e.message)));
addEventListener('unhandledrejection', (e) => hissanProbe.errors.push('unhandled rejection: ' + e.reason));
document.addEventListener('securitypolicyviolation', (e) => hissanProbe.refused.push(e.blockedURI + ' (' + e.violatedDirective + ')'));
</script>`;
const shipped = fs.readFileSync(html, 'utf8');
const probeFile = path.join(work, `probe-${engine}.html`);
fs.writeFileSync(probeFile, shipped.replace('<meta charset="utf-8">', '<meta charset="utf-8">' + PROBE));
const probeUrl = 'file://' + probeFile;

let browser;
try {
  browser = await launch(engine);
} catch (e) {
  console.log(`SKIPPED: ${engine} cannot start (${String(e.message).split('\n')[0]})`);
  process.exit(77);
}

const problems = [];
async function open(fragment = '', { traced = true, width = 800, height = 700, touch = false } = {}) {
  const page = await browser.open(probeUrl + (traced ? '' : '?trace=0') + (fragment ? '#' + fragment : ''), { width, height, touch });
  await page.waitFor(() => document.documentElement.dataset.ready === '1');
  return page;
}
// What the page did wrong, and anything it loaded: nothing but the file.
async function close(page) {
  problems.push(...await page.evaluate(() => [...window.hissanProbe.errors,
    ...window.hissanProbe.refused.map((r) => 'refused ' + r),
    ...performance.getEntriesByType('resource').map((e) => 'loaded ' + e.name)]), ...page.protocolErrors());
  await page.close();
}

// The command line's print for a fragment's settings.
function desktopArgs(fragment) {
  const v = Object.fromEntries(new URLSearchParams(fragment));
  const args = ['print', v.category, '--seed', v.seed];
  for (const key of ['sheets', 'rows', 'columns']) if (v[key]) args.push('--' + key, v[key]);
  for (const key of ['name', 'guides', 'illustration', 'answers', 'key', 'guesses']) {
    if (v[key] !== undefined) args.push((v[key] === '1' ? '--' : '--no-') + key);
  }
  if (v.codeline === '1') args.push('--code');
  return { args, paper: v.paper || 'A4' };
}
function traceOf(args, paper) {
  const out = path.join(work, `desktop-${engine}.trace`);
  execFileSync(hissan, [...args, '--trace', out, '--page', PAGES[paper]], { stdio: ['ignore', 'ignore', 'inherit'] });
  return fs.readFileSync(out, 'utf8');
}
const desktopTrace = (fragment) => { const { args, paper } = desktopArgs(fragment); return traceOf(args, paper); };
const hash = (page) => page.evaluate(() => location.hash.slice(1));
const pageCount = (page) => page.evaluate(() => window.hissan.pageCount());
const printed = (page) => page.evaluate(() => window.printed);
const centre = (page, selector) => page.evaluate((s) => {
  const r = document.querySelector(s).getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
}, selector);
// Another address typed into the bar of the open page: resolves when its set is shown.
const goTo = (page, fragment) => page.evaluate(async (f) => {
  const heard = new Promise((resolve) => addEventListener('hashchange', resolve, { once: true }));
  location.hash = f;
  await heard;
  await window.hissan.shown;
}, fragment);
const menuItems = (page) => page.evaluate(() => [...document.querySelectorAll('#menu:not([hidden]) button')]
  .map((b) => ({ text: b.textContent, height: b.getBoundingClientRect().height })));

// ---- the page as shipped: ready, with nothing wrong and nothing loaded ----
{
  const page = await browser.open('file://' + path.resolve(html));
  await page.waitFor(() => document.documentElement.dataset.ready === '1');
  const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
  const reported = page.protocolErrors();
  check(loaded.length === 0 && reported.length === 0, 'the shipped page loads nothing and reports no error',
    [...loaded, ...reported].join(' | ').slice(0, 300));
  await page.close();
}

// ---- seeded addresses, made a step at a time, draw the desktop's drawing calls ----
// The first opens the page, the others are typed into its address bar.
const TRACE_CASES = [
  'category=3/2&seed=7&sheets=2&rows=4&columns=5',
  'category=mix&seed=18446744073709551557&sheets=1&rows=3&columns=2&name=0&guides=0&illustration=0&answers=1&paper=B5',
  'category=2-any&seed=42&sheets=2&rows=10&columns=5&answers=1&key=1&paper=Letter',
  'category=3/2-2q-k1&seed=5&sheets=1&rows=6&columns=4&key=1&paper=A3',
  'category=6/4&seed=9007199254740993&sheets=1&rows=12&columns=15&key=1&guesses=1&paper=B4',
];
{
  const page = await open(TRACE_CASES[0]);
  for (const fragment of TRACE_CASES) {
    if (fragment !== TRACE_CASES[0]) await goTo(page, fragment);
    const trace = await page.evaluate(() => window.hissan.trace());
    const expected = desktopTrace(fragment);
    check(trace.length > 0 && trace === expected, `trace of #${fragment}`,
      `${trace.split('\n').length} lines vs the desktop's ${expected.split('\n').length}`);
    const seed = new URLSearchParams(fragment).get('seed');
    check(new URLSearchParams(await hash(page)).get('seed') === seed, `the address keeps seed ${seed}`);
    check(await printed(page) === 0, `#${fragment} shows the set without printing`);
  }

  // ---- a code: its run as `hissan print --again CODE` draws it ----
  for (const code of ['2222-36RN-3V6N-KA', '2222-8V9F-QP6F-WV']) {
    await goTo(page, 'code=' + code);
    const paper = new URLSearchParams(await hash(page)).get('paper');
    const trace = await page.evaluate(() => window.hissan.trace());
    check(trace.length > 0 && trace === traceOf(['print', '--again', code], paper), `#code=${code} draws the run of --again`,
      `${trace.split('\n').length} lines`);
    check(await page.evaluate(() => document.getElementById('code').value) === code && await printed(page) === 0,
      `#code=${code} shows the set and its code without printing`);
    // The code line's runs of spaces are drawn, not closed up as SVG would.
    const lines = await page.evaluate(() => [...document.querySelectorAll('#pages text')]
      .filter((t) => t.textContent.includes('  ')).map((t) => [t.textContent, t.getNumberOfChars()]));
    check(lines.length > 0 && lines.every(([text, drawn]) => drawn === text.length), `#code=${code}'s code lines keep their spaces`,
      JSON.stringify(lines.slice(0, 2)));
  }
  await close(page);
}

// ---- boxes and presets in step, as in the window; a press hands its pages to print ----
{
  const page = await open();
  const preset = () => page.evaluate(() => document.querySelector('input[name=preset]:checked').value);
  const box = (key) => page.evaluate((k) => document.querySelector(`input.box[data-key=${k}]`).value, key);
  const type = (key, text) => page.type(`input.box[data-key=${key}]`, text);
  check(await preset() === '4' && await box('rows') === '4' && await box('columns') === '5', 'a fresh page shows ２０題, 4 × 5');
  await type('rows', '3');
  await type('columns', '2');
  check(await preset() === '0', 'typing 3 × 2 selects ６題', await preset());
  await type('columns', '3');
  check(await preset() === '13', 'a grid that is no preset selects その他', await preset());
  await page.click('input[name=preset][value="9"]');
  check(await box('rows') === '10' && await box('columns') === '5', '５０題 sets 10 × 5');
  await type('rows', '99');
  await page.click('input.box[data-key=sheets]');  // the rows box loses the focus
  check(await box('rows') === '12', 'rows 99 becomes 12 when the box is left', await box('rows'));
  await type('sheets', '0');
  await page.click('input.box[data-key=rows]');
  check(await box('sheets') === '1', 'sheets 0 becomes 1 when the box is left', await box('sheets'));

  // Four digits show whole: no spin buttons, nothing scrolled out of sight.
  await type('sheets', '1000');
  const fits = await page.evaluate(() => {
    const input = document.querySelector('input.box[data-key=sheets]');
    const style = getComputedStyle(input);
    const context = document.createElement('canvas').getContext('2d');
    context.font = `${style.fontSize} ${style.fontFamily}`;
    const room = input.offsetWidth - ['borderLeftWidth', 'paddingLeft', 'paddingRight', 'borderRightWidth']
      .reduce((sum, side) => sum + parseFloat(style[side]), 0);
    return { value: input.value, text: context.measureText(input.value).width, room, scroll: input.scrollWidth, client: input.clientWidth };
  });
  check(fits.value === '1000' && fits.text <= fits.room && fits.scroll <= fits.client, 'the 枚 box shows 1000 whole',
    JSON.stringify(fits));

  // A press makes the set of the boxes and hands its pages to print; with
  // 用紙に番号を印刷する ticked, its code at the foot of every page.
  await type('rows', '3');
  await type('columns', '2');
  await type('sheets', '3');
  await page.click('#open-settings');
  await page.click('#codeline');
  await page.click('#settings-close');
  await page.click('button[data-category="2-any"]');
  await page.waitFor(() => window.printed === 1);
  const fragment = await hash(page);
  check(await pageCount(page) === 3, 'a press of 3 sheets lays out 3 pages');
  check(/category=2-any&seed=\d+&sheets=3&rows=3&columns=2.*&codeline=1$/.test(fragment), 'a press writes its set into the address', fragment);
  const trace = await page.evaluate(() => window.hissan.trace());
  check(trace === desktopTrace(fragment), 'the pressed set is the desktop\'s for its address');
  const code = await page.evaluate(() => { const c = document.getElementById('code'); return c.closest('[hidden]') ? '' : c.value; });
  check(/^[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{2}$/.test(code) && trace.includes(code),
    'a press shows the code its pages carry', code);
  check(code !== '' && trace === traceOf(['print', '--again', code], 'A4'), 'the shown code prints the pressed set again', code);
  await close(page);
}

// ---- a long run: its progress while the page stays free; 中止 drops it ----
{
  const page = await open('', { traced: false });
  const progress = () => page.evaluate(() => ({
    shown: !document.getElementById('progress').hidden,
    text: document.getElementById('progress-text').textContent,
    value: document.getElementById('progress-bar').value,
    max: document.getElementById('progress-bar').max,
  }));
  await page.evaluate(() => { document.querySelector('input.box[data-key=sheets]').value = '1000'; });
  await page.click('button[data-category="2-any"]');
  await page.waitFor(() => !document.getElementById('progress').hidden);
  // Each look is answered between steps: the run goes on and the page is free.
  const seen = [];
  for (let i = 0; i < 3; ++i) {
    seen.push(await progress());
    await sleep(400);
  }
  check(seen.every((p) => p.shown && p.max === 1000 && p.text === `${p.value} / 1000 枚`) &&
    seen[0].value < seen[1].value && seen[1].value < seen[2].value && seen[2].value < 1000,
  'a 1000-sheet run shows its sheets counted while the page answers', JSON.stringify(seen));
  await page.click('#stop');
  const stopped = await page.evaluate(() => ({
    printed: window.printed, pages: window.hissan.pageCount(), progress: !document.getElementById('progress').hidden,
    message: document.getElementById('message').textContent }));
  await sleep(300);
  const later = await pageCount(page);
  check(stopped.printed === 0 && stopped.pages === 0 && later === 0 && !stopped.progress && stopped.message.includes('中止'),
    '中止 stops the run, drops its pages and prints nothing', JSON.stringify({ ...stopped, later }));
  // The next press makes its set whole.
  await page.evaluate(() => { document.querySelector('input.box[data-key=sheets]').value = '2'; });
  await page.click('button[data-category="3/2"]');
  await page.waitFor(() => window.printed === 1);
  check(await pageCount(page) === 2, 'a press after 中止 prints its 2 sheets');
  await close(page);
}

// ---- the menu: a right click ----
{
  const page = await open();
  await page.rightClick('button[data-category="3/2"]');
  const items = (await menuItems(page)).map((i) => i.text);
  check(items[0] === 'プレビュー' && items.includes('3けた÷2けた、商が1けた、9からたてる') && items.length === 9,
    'the right-click menu of Ⅲ÷Ⅱ offers プレビュー and its 8 drills', items.join('|'));
  await page.click('#menu button');  // プレビュー
  await page.waitFor(() => window.hissan.pageCount() === 1 && !document.getElementById('preview').hidden);
  check(await printed(page) === 0, 'プレビュー shows the pages without printing');
  await close(page);
}

// ---- a mistyped code: a Japanese message; typed codes ----
{
  const page = await open('code=2222-36RN-3V6N-KB');  // the check symbol mistyped
  const message = await page.evaluate(() => { const m = document.getElementById('message'); return m.hidden ? '' : m.textContent; });
  check(message.includes('番号「2222-36RN-3V6N-KB」は読めません'), 'a mistyped code is told in Japanese', message);
  check(await pageCount(page) === 0 && await page.evaluate(() => document.querySelector('input.box[data-key=sheets]').value) === '1',
    'a mistyped code makes nothing and keeps the defaults');
  // Typed into the settings, a good code shows its set; a bad one changes nothing.
  await page.click('#open-settings');
  await page.type('#code-input', '2222 36rn 3v6n ka');
  await page.click('#code-form button');
  await page.waitFor(() => window.hissan.pageCount() === 7);
  check(await page.evaluate(() => !document.getElementById('preview').hidden && window.printed === 0),
    'a typed code shows its 7 sheets in the preview');
  // So does a code typed into the address bar while the page is open.
  await page.evaluate(() => { location.hash = 'code=2222-8V9F-QP6F-WV&key=0'; });
  await page.waitFor(() => window.hissan.pageCount() === 10);
  check(new URLSearchParams(await hash(page)).get('seed') === '42', 'a code typed into the address shows its set');
  await close(page);
}

// ---- a bad address: a Japanese message, defaults, nothing thrown ----
{
  const page = await open('category=nope&rows=99&seed=x&paper=A9');
  const message = await page.evaluate(() => { const m = document.getElementById('message'); return m.hidden ? '' : m.textContent; });
  check(message.includes('問題の種類「nope」はありません') && message.includes('1〜12') && message.includes('seed'),
    'a bad address is told in Japanese', message);
  check(await page.evaluate(() => document.querySelector('input.box[data-key=rows]').value) === '4', 'rows 99 falls back to 4');
  check(await pageCount(page) === 0, 'no set is made without a category');
  await close(page);
}

// ---- an iPad's screen: the panel fills it, a finger reaches every control ----
// Every control answers a finger anywhere in a TOUCH_PX square about its
// middle (a box through its label, an option anywhere on its line, the
// preset list as a whole: a finger on it opens the presets' menu).
const CONTROLS = '#panel button, #panel input.box, #panel label.tick, #panel fieldset.presets';
const reach = (page) => page.evaluate((selector, size) => {
  const answers = (el, x, y) => {
    const t = document.elementFromPoint(x, y);
    return t !== null && (t === el || el.contains(t) || t.control === el);
  };
  const short = [];
  let smallest = Infinity;
  for (const el of document.querySelectorAll(selector)) {
    const r = el.getBoundingClientRect();
    const [x, y] = [r.x + r.width / 2, r.y + r.height / 2];
    // The widest square about the middle whose every edge pixel answers
    // (the middles of its edge pixels half a pixel inside it).
    let half = 0;
    const around = (d) => [-d, 0, d].every((dx) => [-d, 0, d].every((dy) => answers(el, x + dx, y + dy)));
    while (half < size && around(half + 0.5)) half += 0.5;
    smallest = Math.min(smallest, 2 * half + 1);
    if (2 * half + 1 < size) short.push(`${el.dataset.category || el.dataset.key || el.className || el.id} ${2 * half + 1} px`);
  }
  return { smallest, short };
}, CONTROLS, TOUCH_PX);
for (const [width, height] of TABLETS) {
  const size = `${width} × ${height}`;
  const page = await open('', { width, height, touch: true });
  const fit = () => page.evaluate(() => {
    const view = document.documentElement;
    const r = document.getElementById('panel').getBoundingClientRect();
    return { width: r.width, height: r.height, left: r.left, scrolls: view.scrollWidth > view.clientWidth || view.scrollHeight > view.clientHeight };
  });
  const shown = await fit();
  // The window is 551 × 545: scaled at least 1.4 times, its shape kept.
  check(!shown.scrolls && shown.width >= 1.4 * 551 && Math.abs(shown.width / shown.height - 551 / 545) < 0.005,
    `at ${size} the panel fills the screen without scrolling`, JSON.stringify(shown));
  const touch = await reach(page);
  check(touch.short.length === 0, `at ${size} a finger reaches every control in a ${TOUCH_PX} px square`, touch.short.join(', '));
  console.log(`[${engine}] at ${size}: panel ${shown.width.toFixed(0)} × ${shown.height.toFixed(0)} px; ` +
    `every control answers in a square of ${touch.smallest} px or more`);

  // A finger on the preset list opens the presets' menu, a finger's size; choosing one sets the grid.
  const [px, py] = await centre(page, 'fieldset.presets');
  const how = await page.touch(px, py, 100);
  const presets = await menuItems(page);
  check(presets.length === 14 && presets[4].text === '２０題' && presets.every((i) => i.height >= TOUCH_PX),
    `at ${size} a finger on the presets opens their menu with rows of ${TOUCH_PX} px (${how})`, JSON.stringify(presets.slice(0, 2)));
  check(await page.evaluate(() => document.querySelector('input[name=preset]:checked').value) === '4',
    'a finger on the preset list changes nothing by itself');
  if (presets.length === 14) {
    await page.touch(...await centre(page, '#menu button:nth-of-type(10)'), 80);
    check(await page.evaluate(() => [...document.querySelectorAll('input.box')].map((b) => b.value).join()) === '1,10,5' &&
      await page.evaluate(() => document.getElementById('menu').hidden), `at ${size} ５０題 chosen by a finger sets 10 × 5`);
  }

  // A long press on a button opens its menu, rows a finger's size, and prints nothing; a tap then presses.
  const pressHow = await page.touch(...await centre(page, 'button[data-category="2/2"]'), 900);
  const items = await menuItems(page);
  check(items.length === 4 && items[0].text === 'プレビュー' && items.every((i) => i.height >= TOUCH_PX),
    `at ${size} a long press on Ⅱ÷Ⅱ opens its menu with rows of ${TOUCH_PX} px (${pressHow})`, JSON.stringify(items));
  check(await printed(page) === 0, `at ${size} a long press does not print`);
  await page.touch(...await centre(page, 'button[data-category="mix"]'), 120);
  await page.waitFor(() => window.printed === 1);
  check(await pageCount(page) === 1, `at ${size} a tap after a long press presses the button`);
  check(!(await fit()).scrolls, `at ${size} the code shown after a press fits too`);

  // Where the engine takes the screen for a touch screen, the settings are a finger's size too.
  if (await page.evaluate(() => matchMedia('(any-pointer: coarse)').matches)) {
    await page.touch(...await centre(page, '#open-settings'), 80);
    const small = await page.evaluate((min) => [...document.querySelectorAll('#settings label, #settings select, #settings button, #code-input')]
      .map((el) => [el.textContent.trim().slice(0, 12) || el.id, el.getBoundingClientRect().height])
      .filter(([, h]) => h < min), TOUCH_PX);
    check(small.length === 0, `at ${size} the settings' controls are ${TOUCH_PX} px high`, JSON.stringify(small));
  }
  await close(page);
}

// ---- screenshots for a person to look at ----
if (process.env.HISSAN_WEB_SHOTS) {
  for (const [width, height] of [[600, 570], ...TABLETS]) {
    const page = await open('', { width, height, touch: true });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    await sleep(200);
    await page.screenshot(path.join(process.env.HISSAN_WEB_SHOTS, `${engine}-${width}x${height}.png`));
    await close(page);
  }
}

check(problems.length === 0, 'no errors and no requests', problems.map((e) => e.slice(0, 160)).join(' | '));
await browser.close();
console.log(`${engine}: ${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
