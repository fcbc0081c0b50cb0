// The other end of network_test.cpp: the real Socket.IO server and a plain mirror, over TLS.
import { buffer } from 'node:stream/consumers';
import { DevServer } from '../../devserver/lib/server.js';

// At this speed the heartbeat comes every 100 ms.
const server = new DevServer({ dir: process.argv[2], build: '', speed: 250, seed: 1 });

let posts = 0;
const [web] = server.listeners;
web.removeAllListeners('request');
web.on('request', async (request, response) => {
  const body = await buffer(request);
  if (request.method === 'POST') posts++;
  if (request.url === '/drop') return request.socket.destroy();
  if (request.url === '/posts') return response.end(String(posts));
  if (request.url === '/redirect') return response.writeHead(307, { Location: '/mirror' }).end();
  if (request.url === '/cut')
    return response.writeHead(200, { 'Content-Length': 9 }).write('{}', () => request.socket.destroy());
  response.end([request.url, request.headers['content-type'], body].join('\n'));
});

server.io.of('/room').on('connection', (socket) => {
  let pongs = 0;
  socket.conn.on('packet', ({ type }) => type === 'pong' && socket.emit('pongs', ++pongs));
  socket.on('echo', (argument) => socket.emit('echo', `${typeof argument} ${JSON.stringify(argument)}`));
  socket.on('cut', () => socket.conn.transport.socket.terminate());
  socket.on('dismiss', () => socket.disconnect());
});

await server.listen();
process.stdin.on('end', () => process.exit()).resume();
