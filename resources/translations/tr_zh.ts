<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MessageService</name>
    <message><source>Information</source><translation>提示</translation></message>
    <message><source>Warning</source><translation>警告</translation></message>
    <message><source>Error</source><translation>错误</translation></message>
    <message><source>Question</source><translation>询问</translation></message>
    <message><source>Ok</source><translation>确定</translation></message>
    <message><source>Yes</source><translation>是</translation></message>
    <message><source>No</source><translation>否</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
</context>
</TS>
