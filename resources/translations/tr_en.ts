<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MessageService</name>
    <message><source>Information</source><translation>Information</translation></message>
    <message><source>Warning</source><translation>Warning</translation></message>
    <message><source>Error</source><translation>Error</translation></message>
    <message><source>Question</source><translation>Question</translation></message>
    <message><source>Ok</source><translation>Ok</translation></message>
    <message><source>Yes</source><translation>Yes</translation></message>
    <message><source>No</source><translation>No</translation></message>
    <message><source>Cancel</source><translation>Cancel</translation></message>
</context>
</TS>
