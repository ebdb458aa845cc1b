"""Sources of the code templates under resources/srcode (see tools/gen_srcode.py)."""
