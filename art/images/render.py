"""Renders every image of the game into assets/images/. The same sources give the same files."""

import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

import backdrops
import board
import logo
import sprites
import svg

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "images"
TEXTURE_PIXELS = 256
# The window that the game opens, for which the smaller copies of the backdrops are made.
WINDOW = (1366, 768)
# For 2560 x 1440 and 3840 x 2160.
LARGER_BACKDROPS = (("large", 4 / 3), ("huge", 2))


def rasterise(drawing, width, height, scale=1):
    size = [f"--width={round(width * scale)}", f"--height={round(height * scale)}"]
    png = subprocess.run(["rsvg-convert", *size], input=svg.document(width, height,
                                                                     drawing).encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def silhouette(image):
    black = Image.new("RGBA", image.size)
    black.putalpha(image.getchannel("A"))
    return black


def bleed(image):
    """Gives clear pixels the colour beside them, so that scaling leaves no dark fringe."""
    spread = image.convert("RGBa").filter(ImageFilter.BoxBlur(6)).convert("RGBA")
    pixels = np.array(image)
    clear = pixels[..., 3] == 0
    pixels[clear, :3] = np.array(spread)[clear, :3]
    return Image.fromarray(pixels)


def dither(image):
    """Adds a grain too fine to see, which keeps wide gradients from showing bands."""
    grain = np.random.RandomState(1).normal(0, 1.3, (image.height, image.width, 1))
    return Image.fromarray(np.clip(np.array(image) + grain, 0, 255).round().astype(np.uint8))


def save(image, name, **options):
    target = OUTPUT / name
    target.parent.mkdir(parents=True, exist_ok=True)
    image.save(target, optimize=True, **options)


def render_sprite(name, sprite):
    canvas = (sprite.width, sprite.height, sprite.pixels_per_unit)
    for number, frame in enumerate(sprite.frames):
        file = f"sprites/{name}_{number}.png"
        if isinstance(frame, sprites.Shadow):
            # Only its rim ever shows, so half the resolution will do, and the game starts sooner.
            save(silhouette(rasterise(frame.of, *canvas)).reduce(2), file)
        else:
            image = bleed(rasterise(frame, *canvas))
            save(image, file)
            # Enough for a window of up to about 2048 x 1152, and read in a quarter of the time.
            save(image.reduce(2), f"small/{file}")


def render_texture(name, drawing):
    centred = svg.place(board.SIDE / 2, board.SIDE / 2, drawing)
    image = rasterise(centred, board.SIDE, board.SIDE, TEXTURE_PIXELS / board.SIDE)
    save(image.convert("RGB"), f"board/{name}.png")


def render_backdrop(name, scene):
    image = dither(rasterise(scene.draw(), backdrops.WIDTH, backdrops.HEIGHT).convert("RGB"))
    save(image, f"backdrops/{name}.jpg", quality=94, subsampling=0)
    # The game's own window, which a new player sees first, reads this one.
    small = image.resize(WINDOW, Image.Resampling.BOX)
    save(small, f"small/backdrops/{name}.jpg", quality=94, subsampling=0)
    # Larger windows each read the smallest copy that fills them, which then lies pixel on pixel.
    for folder, scale in LARGER_BACKDROPS:
        large = rasterise(scene.draw(), backdrops.WIDTH, backdrops.HEIGHT, scale)
        save(dither(large.convert("RGB")), f"{folder}/backdrops/{name}.jpg", quality=94,
             subsampling=0)


def main():
    save(bleed(rasterise(logo.icon(), 256, 256)), "icon.png")
    work = ((render_backdrop, backdrops.SCENES), (render_sprite, sprites.sprites()),
            (render_texture, board.textures()))
    with ThreadPoolExecutor() as pool:
        jobs = [pool.submit(render, *item) for render, items in work for item in items.items()]
        for job in jobs:
            job.result()


if __name__ == "__main__":
    main()
