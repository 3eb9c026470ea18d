"""Converts the repo's text picture sources into Windows resource files."""
