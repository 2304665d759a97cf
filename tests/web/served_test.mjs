// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The served folder (build/web/hissan/) from a web server on the loopback
// address, in chromium: the page opens with no error, its manifest names the
// program in Japanese with icons of 192 and 512 px, chromium finds it
// installable, and its service worker keeps it; then, the server stopped,
// the page opens again from what was kept and makes a set.
// Usage: node served_test.mjs SITE_FOLDER
// Exit 77 when chromium cannot start.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { launch } from './engines.mjs';

const site = path.resolve(process.argv[2]);
let failures = 0;
let passed = 0;
const check = (ok, what, detail = '') => {
  if (ok) { passed++; return; }
  failures++;
  console.log(`FAIL [served]: ${what}${detail ? ': ' + detail : ''}`);
};

// A static server as a school's would be: files by name, the folder's
// address answered with its index.html.
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/\/$/, '/index.html');
  const file = path.join(site, path.normalize(name));
  fs.readFile(file, (error, data) => {
    if (error || !file.startsWith(site + path.sep)) { response.writeHead(404).end(); return; }
    response.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream' }).end(data);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

let browser;
try {
  browser = await launch('chromium');
} catch (e) {
  server.close();
  console.log(`SKIPPED: chromium cannot start (${String(e.message).split('\n')[0]})`);
  process.exit(77);
}
const page = await browser.puppeteer.newPage();
const errors = [];
page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
page.on('pageerror', (e) => errors.push(String(e)));
const ready = () => page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });

// ---- the first visit: the page, its manifest, its worker ----
await page.goto(address);
await ready();
await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
const cdp = await page.createCDPSession();
const manifest = await cdp.send('Page.getAppManifest');
const data = JSON.parse(manifest.data || '{}');
const icons = (data.icons || []).map((i) => i.sizes);
check(manifest.errors.length === 0 && data.name === 'わり算の筆算プリント' && icons.includes('192x192') && icons.includes('512x512'),
  'the manifest names the program in Japanese, with icons of 192 and 512 px', JSON.stringify({ errors: manifest.errors, data }));
// A PNG's width and height are in its header, at bytes 16 to 23.
for (const size of [180, 192, 512]) {
  const png = fs.readFileSync(path.join(site, `icon-${size}.png`));
  check(png.readUInt32BE(16) === size && png.readUInt32BE(20) === size, `icon-${size}.png is ${size} × ${size}`);
}
const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
check(installabilityErrors.length === 0, 'chromium finds the page installable', JSON.stringify(installabilityErrors));
const kept = await page.evaluate(async () => {
  const names = await caches.keys();
  const cache = await caches.open(names[0]);
  return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname).sort() };
});
check(kept.names.length === 1 && ['/', '/index.html', '/manifest.webmanifest', '/icon-180.png', '/icon-192.png', '/icon-512.png']
  .every((f) => kept.files.includes(f)), 'the worker keeps the page, its manifest and icons', JSON.stringify(kept));

// ---- the server gone: the page opens from what was kept ----
server.closeAllConnections();
await new Promise((resolve) => server.close(resolve));
await page.goto(address + '#category=3/2&seed=7&sheets=2&rows=4&columns=5');
await ready();
check(await page.evaluate(() => window.hissan.pageCount()) === 2, 'with the server stopped, the page opens and shows a set of 2 sheets');
await page.goto(address + 'index.html');
await ready();
check(errors.length === 0, 'no errors in the console (the policy lets the worker and the manifest in)',
  errors.map((e) => e.slice(0, 200)).join(' | '));
await browser.close();
console.log(`served: ${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
