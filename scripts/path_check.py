"""Seeded random folder trees with symbolic links (to folders, files, nothing, upwards), random
paths into them with `..`; `checklist --add` must write where the file system itself creates the
file for that path, following a dangling link as open(O_CREAT) does, and nowhere else.

    python3 scripts/path_check.py build/checklist SEEDS [FIRST_SEED]

A failing seed is printed with its path, folder and what was made, and replays alone."""
import os, random, subprocess, sys, tempfile, shutil
prog = os.path.abspath(sys.argv[1]); seeds = int(sys.argv[2]); start = int(sys.argv[3]) if len(sys.argv) > 3 else 0
bad = 0
env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
for seed in range(start, start + seeds):
    r = random.Random(seed)
    root = tempfile.mkdtemp(prefix="rp")
    try:
        dirs = ["."]
        for i in range(r.randint(1, 5)):
            d = os.path.join(r.choice(dirs), f"d{i}")
            os.makedirs(os.path.join(root, d), exist_ok=True); dirs.append(d)
        names = dirs + [os.path.join(r.choice(dirs), f"m{i}") for i in range(2)]  # m*: missing
        for i in range(r.randint(0, 4)):
            at = os.path.join(root, r.choice(dirs), f"l{i}")
            target = r.choice(names + [f"x{i}.json", f"../{r.choice(['d0','d1','m0'])}"])
            rel = os.path.relpath(os.path.join(root, target), os.path.dirname(at)) if r.random() < .5 and not target.startswith("..") else target
            if not os.path.lexists(at):
                os.symlink(rel, at)
        parts = [r.choice(["d0", "d1", "d2", "l0", "l1", "l2", "l3", "..", "."]) for _ in range(r.randint(0, 3))]
        path = os.path.join(*(parts + [r.choice(["list.json", "l0", "l1", "l2"])]))
        cwd = os.path.join(root, r.choice(dirs))
        full = os.path.join(cwd, path)
        # The truth: where the file system makes it.
        # (a dangling link is followed to where it points, as the program's first save does)
        if os.path.exists(full) or not os.path.realpath(full).startswith(root + "/"):
            continue  # there already, or outside the tree: not this check's case
        try:
            fd = os.open(full, os.O_WRONLY | os.O_CREAT, 0o600)
            os.close(fd); truth = os.path.realpath(full); os.unlink(truth)
        except OSError:
            continue  # can't be made there: not this check's case
        run = subprocess.run([prog, "--add", "Milk", path], cwd=cwd, env=env, capture_output=True, text=True, timeout=30)
        made = [p for p in (os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs) if not os.path.islink(p)]
        if run.returncode != 0 or made != [truth]:
            bad += 1
            print(f"seed {seed}: {path!r} from {os.path.relpath(cwd, root)}: want {os.path.relpath(truth, root)}, "
                  f"made {[os.path.relpath(m, root) for m in made]}, exit {run.returncode} {run.stderr.strip()}")
    finally:
        shutil.rmtree(root)
print(f"{seeds - bad} passed, {bad} failed")
sys.exit(1 if bad else 0)
