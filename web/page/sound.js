'use strict';
// The bell: the grid's border flashes and, where Web Audio works, a short square tone sounds.

const PageSound = (() => {
  const kFlashMs = 150;
  const kToneHz = 800;
  const kToneSeconds = 0.12;
  const kVolume = 0.05;
  let audio = null;

  function bell() {
    PageFigures.stats.bells++;
    if (PageSession.replaying) return;  // the racer heard it before the reload
    PageGrid.screen.classList.add('bell');
    setTimeout(() => PageGrid.screen.classList.remove('bell'), kFlashMs);
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = kToneHz;
      gain.gain.value = kVolume;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + kToneSeconds);
    } catch (error) {
      // No sound where Web Audio is missing: the flash still shows the bell.
    }
  }

  return {bell};
})();
