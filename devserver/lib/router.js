import fs from 'node:fs';
import path from 'node:path';
import { buffer } from 'node:stream/consumers';
import busboy from 'busboy';

// Thrown by a handler to answer with a code and a message for the player.
export class Refusal extends Error {
  constructor(message, code = 406) {
    super(message);
    this.code = code;
  }
}

const ENCODINGS = {
  multipart: /^multipart\/form-data; boundary=".+"$/,
  json: /^application\/json$/,
  urlencoded: /^application\/x-www-form-urlencoded$/,
};

function readFields(request, body, encoding) {
  if (encoding === 'json') return JSON.parse(body);
  return new Promise((resolve, reject) => {
    const fields = {};
    busboy({ headers: request.headers, limits: { fieldSize: 32 << 20 } })
      .on('field', (name, value) => (fields[name] = value))
      .on('close', () => resolve(fields))
      .on('error', reject)
      .end(body);
  });
}

// One host's routes. Strict on purpose: a wrong path, header, encoding or list of fields is the app's mistake.
export class Router {
  #posts = new Map();
  #folders = new Map();
  // By path: what happens to the next request instead of a plain answer.
  faults = new Map();
  counts = new Map();
  // Each sends the rest of an answer that has stopped halfway.
  stalled = [];

  constructor(server) {
    this.server = server;
  }

  // `fields` are the names that must come, in order; a list of lists allows several forms. `encoding` may be a list
  // too, and then each form may come in each. Where two screens send a route each in its own way, `forms` pairs them
  // instead, as [encoding, fields]. With `session` (the id field's name or names, or false), the handler gets the
  // player as its second argument. Its result goes out as JSON, with code 200 unless it says otherwise.
  post(route, { fields, encoding = 'multipart', forms, session = 'user_id' }, handler) {
    const lists = Array.isArray(fields?.[0]) ? fields : [fields];
    const pairs = forms ?? [encoding].flat().flatMap((name) => lists.map((names) => [name, names]));
    const accepted = pairs.map(([name, names]) => ({ encoding: name, names: names.join() }));
    this.#posts.set(route, { forms: accepted, session, handler });
  }

  // `find(name)` gives a file's path, its bytes, or nothing.
  folder(prefix, find) {
    this.#folders.set(prefix, find);
  }

  serve = async (request, response) => {
    try {
      const body = await buffer(request);
      this.counts.set(request.url, (this.counts.get(request.url) ?? 0) + 1);
      const answer = request.method === 'GET' ? this.#file(request) : await this.#answer(request, body);
      await this.#send(request, response, answer);
    } catch (error) {
      if (error.code !== 'ECONNRESET')
        this.server.mistake(`${request.method} ${request.url}: ${error.message}`);
      response.writeHead(400).end();
    }
  };

  #file({ url }) {
    const [prefix, find] = [...this.#folders].find(([start]) => url.startsWith(start)) ?? [];
    if (!find) throw new Error('no such folder');
    const found = find(path.basename(decodeURIComponent(url.slice(prefix.length))));
    if (typeof found !== 'string') return found;
    return fs.statSync(found, { throwIfNoEntry: false })?.isFile() ? fs.readFileSync(found) : undefined;
  }

  async #answer(request, body) {
    const route = this.#posts.get(request.url);
    if (!route) throw new Error('no such route');
    if (request.headers.token !== this.server.apiKey) throw new Error('wrong Token header');
    const encoding = Object.keys(ENCODINGS).find((name) =>
      ENCODINGS[name].test(request.headers['content-type']),
    );
    const forms = route.forms.filter((form) => form.encoding === encoding);
    if (!forms.length)
      throw new Error(`not sent as ${[...new Set(route.forms.map((form) => form.encoding))].join(' or ')}`);
    const fields = await readFields(request, body, encoding);
    const names = Object.keys(fields).join();
    if (!forms.some((form) => form.names === names))
      throw new Error(`fields ${names}, not ${forms.map((form) => form.names).join(' or ')} as ${encoding}`);

    const reply = await this.#handle(route, fields);
    this.server.journal.exchange(request.url, fields, reply);
    return reply;
  }

  async #handle(route, fields) {
    try {
      const idField = [route.session].flat().find((name) => name in fields);
      const player = route.session && this.server.players.authenticate(fields[idField], fields.token);
      return JSON.stringify({ message: 'Success', code: 200, ...(await route.handler(fields, player)) });
    } catch (error) {
      if (!(error instanceof Refusal)) throw error;
      return JSON.stringify({ message: error.message, code: error.code });
    }
  }

  // A fault strikes after the request has taken effect, which is the hard case for the app.
  async #send(request, response, answer) {
    const fault = this.faults.get(request.url);
    this.faults.delete(request.url);
    if (answer === undefined) return response.writeHead(404).end();
    if (fault === 'drop') return request.socket.destroy();
    if (fault === '500') return response.writeHead(500).end('{"message":"Server error","code":500}');
    if (fault === 'html') return response.end('<html><body>Bad gateway</body></html>');
    if (fault === 'late') await this.server.wait(4);

    const bytes = Buffer.from(answer);
    response.writeHead(200, { 'Content-Length': bytes.length });
    if (fault === 'cut')
      return response.write(bytes.subarray(0, bytes.length / 2), () => request.socket.destroy());
    if (fault !== 'stall') return response.end(bytes);
    const half = Math.floor(bytes.length / 2);
    response.write(bytes.subarray(0, half));
    this.stalled.push(() => response.end(bytes.subarray(half)));
  }
}
