// Runs the accessibility validators of the test command on one page served on loopback, in Debian's
// Chromium, and prints their figures as one JSON object on its last line:
//   node valide.mjs <address of the page> <private folder> [chromium]
// - at 390 x 844 CSS pixels: how far the page scrolls sideways, and axe-core's violations for the
//   WCAG 2.0, 2.1 and 2.2 A and AA tags;
// - then one run of Lighthouse (its mobile mode, the accessibility category): its score and the
//   audits that failed.
// The browser's profile and home go into the private folder; the browser is stopped on every path out.
// Each wait is bounded: the test that runs the script also stops it after its own time.
import { launch } from 'chrome-launcher';
import lighthouse from 'lighthouse';
import puppeteer from 'puppeteer-core';
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import path from 'node:path';

const [adresse, dossier, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!adresse || !dossier) {
    console.error('usage: node valide.mjs <address> <private folder> [chromium]');
    process.exit(2);
}

const EtiquettesWcag = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];
const Largeur = 390;
const Hauteur = 844;
const Attente = 30000;

const maison = path.join(dossier, 'maison');
mkdirSync(maison, { recursive: true });
mkdirSync(path.join(dossier, 'profil'), { recursive: true });
const chrome = await launch({
    chromePath: chromium,
    userDataDir: path.join(dossier, 'profil'),
    // On this closed network the browser waits for services it cannot reach unless told not to.
    chromeFlags: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--disable-dev-shm-usage', '--no-proxy-server', '--hide-scrollbars'],
    envVars: { ...process.env, HOME: maison, TMPDIR: maison, XDG_CONFIG_HOME: path.join(maison, '.config'),
        XDG_CACHE_HOME: path.join(maison, '.cache') },
    maxConnectionRetries: 100,
    logLevel: 'silent',
});

let resultat;
try {
    const navigateur = await puppeteer.connect({ browserURL: `http://127.0.0.1:${chrome.port}`, protocolTimeout: Attente });
    const page = await navigateur.newPage();
    page.setDefaultTimeout(Attente);
    await page.setViewport({ width: Largeur, height: Hauteur });
    await page.goto(adresse, { waitUntil: 'load', timeout: Attente });
    const defilement = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    await page.addScriptTag({ path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') });
    const violations = await page.evaluate(async (etiquettes) => {
        const r = await window.axe.run(document, { runOnly: { type: 'tag', values: etiquettes } });
        return r.violations.map((v) => ({ id: v.id, impact: v.impact, cibles: v.nodes.map((n) => n.target.join(' ')) }));
    }, EtiquettesWcag);
    await page.close();
    await navigateur.disconnect();

    const lh = await lighthouse(adresse, { port: chrome.port, onlyCategories: ['accessibility'], output: 'json',
        logLevel: 'error', maxWaitForLoad: Attente });
    const audits = Object.values(lh.lhr.audits)
        .filter((a) => a.scoreDisplayMode === 'binary' && a.score === 0)
        .map((a) => a.id);
    resultat = {
        defilement,
        axe: violations,
        lighthouse: lh.lhr.categories.accessibility.score,
        formFactor: lh.lhr.configSettings.formFactor,
        auditsEchoues: audits,
        versions: { axe: (await import('axe-core')).default.version, lighthouse: lh.lhr.lighthouseVersion },
    };
} finally {
    await chrome.kill();
}
console.log(JSON.stringify(resultat));
