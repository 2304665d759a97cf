// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition, headless: the page ready (controls shown) from the
// start of its navigation in each engine (chromium, firefox-esr, WebKitGTK:
// the drivers of tests/web/engines.mjs), beside an empty file's; then in one
// engine (chromium unless told), a class set (30 sheets x 20 problems with
// answers) made into its PDF, from the press of 印刷 until the PDF is handed
// to the browser to print, and the same set previewed (its PDF and every
// page); then, in a browser of its own, 100 sheets of 10 x 8 with answers
// made into a PDF (PDFで保存 from the button's menu) and the browser's
// memory then, above the page at rest. Prints medians and min-max; asserts
// nothing.
// Usage: node web_bench.mjs HISSAN_HTML [ROUNDS] [chromium|firefox]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { launch as launchEngine } from '../tests/web/engines.mjs';

// puppeteer-core as the browser tests install it (tests/web/node_modules).
const puppeteer = createRequire(new URL('../tests/web/package.json', import.meta.url))('puppeteer-core');

const [html, roundsText, engine = 'chromium'] = process.argv.slice(2);
const rounds = Number(roundsText || 7);
const url = 'file://' + path.resolve(html);
// Saved PDFs go to a folder of the bench's own, removed at the end.
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'hissan-bench-'));
const launch = () => (engine === 'firefox'
  ? puppeteer.launch({
    browser: 'firefox', executablePath: process.env.HISSAN_FIREFOX || '/usr/bin/firefox-esr', headless: true,
    extraPrefsFirefox: { 'browser.download.folderList': 2, 'browser.download.dir': downloads },
  })
  : puppeteer.launch({
    executablePath: process.env.HISSAN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  }));
let browser = null;

const summary = (values, unit) => {
  const v = [...values].sort((a, b) => a - b);
  const median = v[Math.floor(v.length / 2)];
  return `median ${median.toFixed(0)} ${unit} (min ${v[0].toFixed(0)}, max ${v[v.length - 1].toFixed(0)}, n=${v.length})`;
};
// The browser's processes: its own and all below it.
const browserPids = () => {
  const pids = [browser.process().pid];
  for (let i = 0; i < pids.length; ++i) {
    for (const dir of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
      try {
        const stat = fs.readFileSync(`/proc/${dir}/stat`, 'utf8');
        if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === pids[i]) pids.push(Number(dir));
      } catch { /* gone */ }
    }
  }
  return pids;
};
// Memory of every process of the browser, in MB: the proportional set size,
// so that pages shared between the processes count once.
const browserPss = () => {
  let kb = 0;
  for (const pid of browserPids()) {
    try { kb += Number(/Pss:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]); } catch { /* gone */ }
  }
  return kb / 1024;
};
// The processor time the browser's processes have taken, in ms: what a
// run costs whatever else the machine is doing.
const browserCpu = () => {
  let ticks = 0;
  for (const pid of browserPids()) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch { /* gone */ }
  }
  return ticks * 10;  // 100 ticks a second (USER_HZ)
};
// The page, with the viewer's tab that a print from a file opens kept
// shut: the figures are the page's, not the viewer's.
async function fresh() {
  const page = await browser.newPage();
  if (engine === 'chromium') {
    await (await page.createCDPSession()).send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  await page.evaluateOnNewDocument(() => { window.open = () => ({}); });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 60000 });
  return page;
}
const setBoxes = (page, sheets, rows, columns) => page.evaluate((s, r, c) => {
  const set = (k, v) => { document.querySelector(`input.box[data-key=${k}]`).value = v; };
  set('sheets', s); set('rows', r); set('columns', c);
  document.querySelector('input[data-key=answers]').checked = true;
}, sheets, rows, columns);
// From a press until the page has done `counter` (hissan.printed, .saved)
// once more: ms.
const until = (page, counter) => page.evaluate(async (key) => {
  const t0 = performance.now();
  const before = window.hissan[key];
  window.benchPress();
  while (window.hissan[key] === before) await new Promise((r) => setTimeout(r, 1));
  return performance.now() - t0;
}, counter);
const pressing = (page, category, item) => page.evaluate((cat, it) => {
  const button = document.querySelector(`button[data-category="${cat}"]`);
  window.benchPress = it ? () => {
    button.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, clientX: 10, clientY: 10 }));
    [...document.querySelectorAll('#menu button')].find((b) => b.textContent === it).click();
  } : () => button.click();
}, category, item);

console.log(`hissan.html: ${fs.statSync(html).size} bytes`);
// The engines one after another, so that none slows another down. Beside
// each, when an empty file's first script runs: what the engine and its
// driver take before any page of ours starts.
const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'hissan-bench-')), 'empty.html');
fs.writeFileSync(empty, '<!DOCTYPE html><script>window.first = performance.now();</script>');
for (const name of ['chromium', 'firefox', 'webkit']) {
  const other = await launchEngine(name);
  const times = [];
  const floor = [];
  for (let i = 0; i < rounds; ++i) {
    const page = await other.open(url);
    await page.waitFor(() => document.documentElement.dataset.ready === '1');
    times.push(await page.evaluate(() => window.hissan.readyAt));
    await page.close();
    const bare = await other.open('file://' + empty);
    await bare.waitFor(() => window.first !== undefined);
    floor.push(await bare.evaluate(() => window.first));
    await bare.close();
  }
  await other.close();
  console.log(`page ready (controls shown) in ${name}, from navigation start: ${summary(times, 'ms')}; ` +
    `an empty file's first script: ${summary(floor, 'ms')}`);
}
fs.rmSync(path.dirname(empty), { recursive: true });

console.log(`then in ${engine}:`);
browser = await launch();
const ready = [], classSet = [], classSetCpu = [], preview = [];
let pdfBytes = 0;
for (let i = 0; i < rounds; ++i) {
  const page = await fresh();
  ready.push(await page.evaluate(() => window.hissan.readyAt));
  await setBoxes(page, 30, 4, 5);
  await pressing(page, '3-3q-any', null);
  const cpu = browserCpu();
  classSet.push(await until(page, 'printed'));
  classSetCpu.push(browserCpu() - cpu);
  pdfBytes = (await page.evaluate(async () => (await window.hissan.pdf()).length));
  await pressing(page, '3-3q-any', 'プレビュー');
  preview.push(await page.evaluate(async () => {
    const t0 = performance.now();
    window.benchPress();
    while (window.hissan.pageCount() < 30 || !(await window.hissan.pdf())) await new Promise((r) => setTimeout(r, 1));
    return performance.now() - t0;
  }));
  await page.close();
}
console.log(`page ready (controls shown) once more, beside its class sets: ${summary(ready, 'ms')}`);
console.log(`class set (30 sheets x 20, answers) made into its PDF (${pdfBytes} bytes), from the press of 印刷: ${summary(classSet, 'ms')}; ` +
  `the browser's processor time ${summary(classSetCpu, 'ms')}`);
console.log(`the same set previewed (its PDF and 30 pages), from プレビュー: ${summary(preview, 'ms')}`);

// The memory in a browser of its own, so that no earlier page counts.
await browser.close();
browser = await launch();
const before = browserPss();
const page = await fresh();
await setBoxes(page, 100, 10, 8);
await new Promise((r) => setTimeout(r, 1000));
const idle = browserPss();
await pressing(page, '*/*', 'PDFで保存');
const cpu = browserCpu();
const hundred = await until(page, 'saved');
const cpuTaken = browserCpu() - cpu;
const bytes = await page.evaluate(async () => (await window.hissan.pdf()).length);
const after = browserPss();
console.log(`100 sheets of 10 x 8 with answers made into a PDF of ${(bytes / 1e6).toFixed(1)} MB in ${hundred.toFixed(0)} ms ` +
  `(the browser's processor time: ${cpuTaken} ms); ` +
  `browser memory ${idle.toFixed(0)} MB with the page at rest, ${after.toFixed(0)} MB after the run ` +
  `(${(after - idle).toFixed(0)} MB above; ${before.toFixed(0)} MB before opening the page)`);
await browser.close();
fs.rmSync(downloads, { recursive: true, force: true });
