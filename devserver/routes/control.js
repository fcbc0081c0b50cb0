import path from 'node:path';

// Game seconds that the app may take to connect again, well within the patience of a tour's request.
const SEATING_TIME = 20;

// The content groups, and the door through which tours steer the server.
export default (server) => {
  const { web, socketHost, players } = server;
  web.folder('/content/', (name) => path.join(server.build, 'content', name));
  web.post('/dev/command', { fields: ['line'], session: false }, async ({ line }) => ({
    message: await server.run(line),
  }));

  server.command('mistakes', () => server.mistakes.join('\n'));
  server.command('sign-in', () => Object.values(players.signIn(players.demo)).join(' '));
  server.command('balance', () => players.current.wallet);
  server.command('set-balance', (rupees) =>
    players.current.book(rupees - players.current.wallet, 'Adjustment'),
  );

  // fault PATH drop|500|html|late|cut|stall, for the next request to that path
  server.command('fault', (route, fault) =>
    [web, socketHost].forEach((host) => host.faults.set(route, fault)),
  );
  server.command('unstall', () => web.stalled.splice(0).forEach((finish) => finish()));
  const requestsTo = (route) => (web.counts.get(route) ?? 0) + (socketHost.counts.get(route) ?? 0);
  // By path: how many requests the tour has awaited so far, each after a tap that must send one.
  const awaited = new Map();
  server.command('await-request', async (route) => {
    const wanted = (awaited.get(route) ?? 0) + 1;
    awaited.set(route, wanted);
    while (requestsTo(route) < wanted) await server.wait(0.05);
  });
  // Without a number, as many as were awaited: no tap has sent twice, and no request has been sent again.
  server.command('expect-requests', (route, wanted = awaited.get(route) ?? 0) => {
    if (requestsTo(route) !== Number(wanted))
      throw new Error(`${requestsTo(route)} requests to ${route}, not ${wanted}`);
  });

  let lastCut = 0;
  server.command('cut-sockets', () => {
    lastCut = Date.now();
    Object.values(server.io.engine.clients).forEach((client) => client.transport.socket.terminate());
  });
  // Until the app has a connection to that namespace again, made after the last cut.
  server.command('await-seated', async (name) => {
    const fresh = ({ handshake }) => handshake.issued > lastCut;
    for (let waited = 0; ![...server.io.of(`/${name}`).sockets.values()].some(fresh); waited += 0.05) {
      if (waited > SEATING_TIME) throw new Error(`The app has not come back to /${name}`);
      await server.wait(0.05);
    }
  });

  // To the app a restart is this: every connection gone at once, and none taken for a while.
  server.command('restart', async () => {
    await server.run('cut-sockets');
    server.after(0.1, () => {
      for (const listener of server.listeners) {
        const { port } = listener.address();
        listener.close();
        listener.closeAllConnections();
        server.after(3, () => listener.listen(port, '127.0.0.1'));
      }
    });
  });
};
