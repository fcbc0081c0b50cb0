// The play-money server that the app is developed and tested against. It listens on loopback only.
//   node devserver/main.js --dir FOLDER [--build build/release] [--speed 1] [--seed 1]
// It writes FOLDER/settings.ini for the app once it is ready.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { DevServer } from './lib/server.js';

const { values } = parseArgs({
  options: Object.fromEntries(['dir', 'build', 'speed', 'seed'].map((name) => [name, { type: 'string' }])),
});
const server = new DevServer({
  dir: path.resolve(values.dir ?? 'build/dev'),
  build: path.resolve(values.build ?? 'build/release'),
  speed: Number(values.speed ?? 1),
  seed: Number(values.seed ?? 1),
});

// Each file of these folders adds itself through its default export.
for (const folder of ['routes', 'games']) {
  const here = new URL(`${folder}/`, import.meta.url);
  for (const file of fs
    .readdirSync(here)
    .filter((name) => name.endsWith('.js'))
    .sort()) {
    (await import(new URL(file, here))).default(server);
  }
}
// For what has to be so before the app's first request.
if (process.env.SERVER_FIRST) await server.run(process.env.SERVER_FIRST);
await server.listen();
