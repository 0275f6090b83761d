// The web benchmark's yardstick: the least a page can do to show a game's first frame, one
// 540 x 960 picture put on a canvas, timed as the game's page times its own
// (brindlemoorFirstFrameMs: the second animation frame after the picture is there).
"use strict";

const canvas = document.getElementById("canvas");
const context = canvas.getContext("2d");
const frame = context.createImageData(canvas.width, canvas.height);
const pixels = new Uint32Array(frame.data.buffer);
for (let y = 0; y < canvas.height; ++y)
    for (let x = 0; x < canvas.width; ++x)
        pixels[y * canvas.width + x] = 0xff000000 | ((x ^ y) & 0xff) << 8 | (y & 0xff);
context.putImageData(frame, 0, 0);
requestAnimationFrame(() => requestAnimationFrame(() => {
    window.floorFirstFrameMs = performance.now();
}));
