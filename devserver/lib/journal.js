import fs from 'node:fs';
import path from 'node:path';

const SECRET_FIELD = /token|password|aadhar_no|pan_no|acc_no|ifsc|crypto_address/;
// Anything shorter would turn up in a log by chance.
const SHORTEST_SECRET = 8;

// What passed between the app and the server, for the checks that follow a tour:
//   traffic.jsonl   every event and reply, which tests/hostile plays back spoilt
//   secrets.txt     every secret that the app knows, none of which may be in its log
export class Journal {
  #secrets = new Set();

  constructor(server) {
    this.server = server;
    [this.traffic, this.secrets] = ['traffic.jsonl', 'secrets.txt'].map((name) =>
      fs.openSync(path.join(server.dir, name), 'w', 0o600),
    );
    this.#secret(server.apiKey);
    server.io.on('new_namespace', (room) =>
      room.on('connection', (socket) =>
        socket.onAnyOutgoing((event, argument) =>
          this.#write({
            room: room.name,
            event,
            text: typeof argument === 'string' ? argument : JSON.stringify(argument),
          }),
        ),
      ),
    );
  }

  exchange(route, fields, text) {
    for (const [name, value] of Object.entries(fields)) if (SECRET_FIELD.test(name)) this.#secret(value);
    this.#write({ route, text });
  }

  #write(entry) {
    fs.writeSync(this.traffic, `${JSON.stringify({ at: this.server.now(), ...entry })}\n`);
  }

  #secret(value) {
    if (value.length < SHORTEST_SECRET || this.#secrets.has(value)) return;
    this.#secrets.add(value);
    fs.writeSync(this.secrets, `${value}\n`);
  }
}
