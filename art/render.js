// Rasterises one sheet: node art/render.js art/sheets/NAME.js FOLDER [--small]
// A sheet's default export maps picture names to pictures. Those that have not changed are not drawn again.
// Each is drawn at 1.5 times its layout size, as NAME.png; with --small also at its layout size, as NAME@1x.png,
// for windows that show it no larger.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

const ART_SCALE = 1.5;
const AT_ONCE = 4;

const [sheetFile, folder] = process.argv.slice(2, 4).map((argument) => path.resolve(argument));
const scales = { '': ART_SCALE, ...(process.argv.includes('--small') && { '@1x': 1 }) };
const pictures = (await import(pathToFileURL(sheetFile))).default;
const here = path.dirname(fileURLToPath(import.meta.url));
const sources = `${folder}.svg`;
fs.mkdirSync(folder, { recursive: true });
fs.mkdirSync(sources, { recursive: true });

// Only our two typefaces, so that the lettering is the same on every machine.
const fontConfig = path.join(sources, 'fonts.conf');
fs.writeFileSync(
  fontConfig,
  `<fontconfig>
    <dir>/usr/share/fonts/truetype/lato</dir>
    <dir>${path.join(here, '../node_modules/@expo-google-fonts/cinzel/900Black')}</dir>
    <cachedir>${path.join(folder, '../font-cache')}</cachedir>
  </fontconfig>`,
);

const targets = (name) => Object.keys(scales).map((suffix) => path.join(folder, `${name}${suffix}.png`));
const wanted = new Set(Object.keys(pictures).flatMap(targets));
for (const file of fs.readdirSync(folder)) {
  if (!wanted.has(path.join(folder, file))) fs.rmSync(path.join(folder, file));
}

async function draw(name, svg) {
  const source = path.join(sources, `${name}.svg`);
  const drawn = targets(name).every((target) => fs.existsSync(target));
  if (drawn && fs.existsSync(source) && fs.readFileSync(source, 'utf8') === svg) return;
  for (const target of targets(name)) fs.rmSync(target, { force: true });
  fs.writeFileSync(source, svg);
  for (const [suffix, zoom] of Object.entries(scales)) {
    await promisify(execFile)(
      'rsvg-convert',
      [`--zoom=${zoom}`, `--output=${path.join(folder, `${name}${suffix}.png`)}`, source],
      {
        env: { ...process.env, FONTCONFIG_FILE: fontConfig },
      },
    );
  }
}

const queue = Object.entries(pictures);
await Promise.all(
  Array.from({ length: AT_ONCE }, async () => {
    while (queue.length > 0) await draw(...queue.pop());
  }),
);
