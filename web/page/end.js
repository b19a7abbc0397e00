'use strict';
// The end of the program: a line under the grid says so, and its button starts the program again.

const PageEnd = (() => {
  const endLine = document.getElementById('end-line');
  const endText = document.getElementById('end-text');
  const restartButton = document.getElementById('restart');
  let restart = null;  // resolves the program's wait for the restart button

  function ended(programError) {
    PageSession.stop();
    endText.textContent = programError
        ? 'The program has ended: ' + programError + '.'
        : 'The program has ended.';
    endLine.hidden = false;
    PageTouchKeys.refresh();
  }

  function restartPressed() {
    return new Promise((resolve) => (restart = resolve));
  }

  restartButton.addEventListener('click', () => {
    if (PageSession.running || !restart) return;
    endLine.hidden = true;
    PageSession.start();
    const resume = restart;
    restart = null;
    PageTouchKeys.refresh();
    resume();
  });

  // The program waits for the restart button.
  function waiting() {
    return restart !== null;
  }

  return {ended, restartPressed, waiting};
})();
