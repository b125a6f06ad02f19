// Share of one core the tab used over `seconds`, from the browser's own
// count of the renderers' processor time (one page is open) and the time
// the page's main thread spent in tasks. `browserSession` is a DevTools
// session on the browser itself.
export async function tabProcessorShare(page, browserSession, seconds) {
  const renderer = async () => {
    const info = await browserSession.send('SystemInfo.getProcessInfo');
    return info.processInfo.filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0);
  };
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const mainThread = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
  const before = { cpu: await renderer(), tasks: await mainThread(), wall: Date.now() };
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const after = { cpu: await renderer(), tasks: await mainThread(), wall: Date.now() };
  await session.detach();
  const wall = (after.wall - before.wall) / 1000;
  return { renderer: (after.cpu - before.cpu) / wall, mainThread: (after.tasks - before.tasks) / wall };
}
