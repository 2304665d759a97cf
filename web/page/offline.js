// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Only in the served page (build/web/hissan/index.html): once opened from
// its web address, it keeps itself for use offline through the service
// worker beside it. A browser offers service workers only to https and
// localhost pages: from plain http the page works as before, online.
'use strict';
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
