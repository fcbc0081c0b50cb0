import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { once } from 'node:events';
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';
import { Server as SocketServer } from 'socket.io';
import { Journal } from './journal.js';
import { Players } from './players.js';
import { Random } from './random.js';
import { Router } from './router.js';

// A throw-away authority, and a certificate from it for the loopback address.
function makeCertificates(dir) {
  const request = (name, ...more) =>
    execFileSync(
      'openssl',
      [
        'req',
        '-x509',
        '-newkey',
        'ec',
        '-pkeyopt',
        'ec_paramgen_curve:prime256v1',
        '-nodes',
        '-days',
        '30',
        '-subj',
        `/CN=Vantorell development ${name}`,
        '-keyout',
        `${name}.key`,
        '-out',
        `${name}.pem`,
        ...more,
      ],
      { cwd: dir, stdio: 'pipe' },
    );
  request('authority');
  request(
    'server',
    '-CA',
    'authority.pem',
    '-CAkey',
    'authority.key',
    '-addext',
    'basicConstraints=CA:FALSE',
    '-addext',
    'subjectAltName=IP:127.0.0.1',
  );
  fs.rmSync(path.join(dir, 'authority.key'));
  return {
    key: fs.readFileSync(path.join(dir, 'server.key')),
    cert: fs.readFileSync(path.join(dir, 'server.pem')),
  };
}

// What the files of routes/ and games/ build on.
export class DevServer {
  apiKey = randomBytes(64).toString('hex');
  players = new Players();
  // What the app did wrong. A tour fails if there is anything here at its end.
  mistakes = [];
  // The names of the two hosts: `server.web.post(...)`, `server.socketHost.post(...)`.
  web = new Router(this);
  socketHost = new Router(this);
  #commands = new Map();

  constructor({ dir, build, speed, seed }) {
    Object.assign(this, { dir, build, speed, seed });
    fs.mkdirSync(dir, { recursive: true, mode: 0o700 });
    const tls = makeCertificates(dir);
    this.listeners = [this.web, this.socketHost].map((router) => https.createServer(tls, router.serve));
    for (const listener of this.listeners) listener.keepAliveTimeout = 0;
    // The app counts the heartbeat on its own clock, which runs `speed` times as fast as this one.
    this.io = new SocketServer(this.listeners[1], {
      pingInterval: 25_000 / speed,
      pingTimeout: 45_000,
      transports: ['websocket'],
    });
    this.journal = new Journal(this);
  }

  // Game time, in seconds.
  now = () => (performance.now() / 1000) * this.speed;
  after = (seconds, action) => setTimeout(action, (seconds * 1000) / this.speed);
  wait = (seconds) => new Promise((resolve) => this.after(seconds, resolve));

  // One stream a name, so that what one game draws never shifts another's.
  random = (name) => new Random(`${this.seed} ${name}`);

  mistake(text) {
    this.mistakes.push(text);
    console.error(`Mistake of the app: ${text}`);
  }

  // For the tours' step `server NAME WORD...`. The handler's result goes back as text.
  command(name, handler) {
    this.#commands.set(name, handler);
  }

  async run(line) {
    const words = line.trim().split(/\s+/);
    // Names are one or two words long: "balance", "force dragon_tiger".
    for (const length of [2, 1]) {
      const handler = this.#commands.get(words.slice(0, length).join(' '));
      if (handler) return String((await handler(...words.slice(length))) ?? '');
    }
    throw new Error(`There is no command ${line}`);
  }

  async listen() {
    const [web, socket] = await Promise.all(
      this.listeners.map(async (listener) => {
        await once(listener.listen(0, '127.0.0.1'), 'listening');
        return `127.0.0.1:${listener.address().port}`;
      }),
    );
    const settings = {
      web_host: web,
      socket_host: socket,
      content_host: web,
      api_key: this.apiKey,
      ca_file: 'authority.pem',
      keyring: 'off',
    };
    const file = path.join(this.dir, 'settings.ini');
    fs.writeFileSync(
      `${file}.new`,
      Object.entries(settings)
        .map(([key, value]) => `${key}=${value}\n`)
        .join(''),
      { mode: 0o600 },
    );
    fs.renameSync(`${file}.new`, file);
    console.log(`Development server on ${web}, with play money`);
  }
}
