"""Keeps an output folder in step with a list of products, making each at most once on a machine."""

import fcntl
import hashlib
import json
import os
import shutil
import tempfile
from collections.abc import Callable
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velmarind"
MANIFEST = ".manifest.json"


@dataclass(frozen=True)
class Product:
    path: str  # below the output folder
    recipe: bytes  # everything that the content depends on
    make: Callable[[Path], object]  # writes the content to the file it is given

    @property
    def key(self) -> str:
        return hashlib.sha256(self.recipe).hexdigest()[:32] + Path(self.path).suffix


def cached(product: Product) -> Path:
    """The product's file in the cache, made now if it is not there."""
    file = CACHE / product.key
    if not file.exists():
        _write_atomically(file, product.make)
    return file


def update(folder: Path, products: list[Product], jobs: int) -> int:
    """Writes what changed, removes what is no longer listed, and returns the number of files written."""
    wanted = {}
    for product in products:
        if product.path in wanted:
            raise ValueError(f"{product.path} has two sources")
        wanted[product.path] = product.key

    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        manifest = folder / MANIFEST
        present = json.loads(manifest.read_text()) if manifest.exists() else {}
        stale = [p for p in products if present.get(p.path) != wanted[p.path] or not (folder / p.path).exists()]
        for path in present.keys() - wanted.keys():
            (folder / path).unlink(missing_ok=True)
        # Should this run be cut short, the files it was replacing count as out of date.
        _save(manifest, present | {product.path: None for product in stale})
        with ThreadPoolExecutor(jobs) as pool:
            list(pool.map(lambda product: _install(product, folder), stale))
        _save(manifest, wanted)
    return len(stale)


def _install(product: Product, folder: Path):
    _write_atomically(folder / product.path, lambda file: shutil.copyfile(cached(product), file))


def _save(manifest: Path, keys: dict):
    _write_atomically(manifest, lambda file: file.write_text(json.dumps(keys)))


def _write_atomically(target: Path, write: Callable[[Path], object]):
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent, prefix=".") as scratch:
        draft = Path(scratch) / target.name
        write(draft)
        draft.replace(target)
